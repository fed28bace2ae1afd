// The GL calls the renderer makes (src/platform/backend/gl), as wasm imports on a WebGL2
// context. GL names objects by numbers and WebGL by objects: each kind gets a table, with 0
// kept for "none". Pointers are offsets into the module's memory, read afresh on each call
// since the memory can grow. The list of calls is gl_imports.txt, which the link checks.

export function glImports(gl, memory) {
  const objects = [null];
  const free = [];
  const add = (o) => {
    const id = free.length ? free.pop() : objects.length;
    objects[id] = o;
    return id;
  };
  const take = (id) => {
    const o = objects[id];
    if (id) {
      objects[id] = null;
      free.push(id);
    }
    return o;
  };
  const locations = new Map();  // "program/name" -> number, so equal names give equal numbers
  const locationObjects = [null];

  const u8 = () => new Uint8Array(memory.buffer);
  const i32 = () => new Int32Array(memory.buffer);
  const f32 = () => new Float32Array(memory.buffer);
  const cString = (ptr, length) => {
    const bytes = u8();
    let end = ptr;
    if (length >= 0) end = ptr + length;
    else while (bytes[end]) end++;
    return new TextDecoder().decode(bytes.subarray(ptr, end));
  };
  const writeString = (text, bufSize, lengthPtr, buf) => {
    const encoded = new TextEncoder().encode(text).subarray(0, Math.max(0, bufSize - 1));
    if (bufSize > 0) {
      u8().set(encoded, buf);
      u8()[buf + encoded.length] = 0;
    }
    if (lengthPtr) i32()[lengthPtr >> 2] = encoded.length;
  };
  const gen = (create) => (n, ptr) => {
    for (let i = 0; i < n; i++) i32()[(ptr >> 2) + i] = add(create());
  };
  const del = (destroy) => (n, ptr) => {
    for (let i = 0; i < n; i++) destroy(take(i32()[(ptr >> 2) + i]));
  };
  // The pixels' view of memory for a GL type, and the element offset of ptr in it.
  const pixels = (type, ptr) => {
    if (type === gl.FLOAT) return [f32(), ptr >> 2];
    if (type === gl.HALF_FLOAT || type === gl.UNSIGNED_SHORT) return [new Uint16Array(memory.buffer), ptr >> 1];
    return [u8(), ptr];
  };
  const floats = (ptr, n) => f32().subarray(ptr >> 2, (ptr >> 2) + n);
  const INFO_LOG_LENGTH = 0x8b84;

  return {
    glActiveTexture: (t) => gl.activeTexture(t),
    glAttachShader: (p, s) => gl.attachShader(objects[p], objects[s]),
    glBindBuffer: (t, b) => gl.bindBuffer(t, objects[b]),
    glBindTexture: (t, x) => gl.bindTexture(t, objects[x]),
    glBindVertexArray: (v) => gl.bindVertexArray(objects[v]),
    glBlendFuncSeparate: (a, b, c, d) => gl.blendFuncSeparate(a, b, c, d),
    glBufferData: (t, size, ptr, usage) =>
      ptr ? gl.bufferData(t, u8(), usage, ptr, size) : gl.bufferData(t, size, usage),
    glBufferSubData: (t, offset, size, ptr) => gl.bufferSubData(t, offset, u8(), ptr, size),
    glClear: (m) => gl.clear(m),
    glClearColor: (r, g, b, a) => gl.clearColor(r, g, b, a),
    glCompileShader: (s) => gl.compileShader(objects[s]),
    glCreateProgram: () => add(gl.createProgram()),
    glCreateShader: (type) => add(gl.createShader(type)),
    glDeleteBuffers: del((b) => gl.deleteBuffer(b)),
    glDeleteProgram: (p) => gl.deleteProgram(take(p)),
    glDeleteShader: (s) => gl.deleteShader(take(s)),
    glDeleteTextures: del((t) => gl.deleteTexture(t)),
    glDeleteVertexArrays: del((v) => gl.deleteVertexArray(v)),
    glDepthFunc: (f) => gl.depthFunc(f),
    glDepthMask: (f) => gl.depthMask(!!f),
    glDisable: (c) => gl.disable(c),
    glDrawArrays: (m, first, count) => gl.drawArrays(m, first, count),
    glDrawArraysInstanced: (m, first, count, n) => gl.drawArraysInstanced(m, first, count, n),
    glDrawElementsInstanced: (m, count, type, offset, n) =>
      gl.drawElementsInstanced(m, count, type, offset, n),
    glEnable: (c) => gl.enable(c),
    glEnableVertexAttribArray: (i) => gl.enableVertexAttribArray(i),
    glGenBuffers: gen(() => gl.createBuffer()),
    glGenTextures: gen(() => gl.createTexture()),
    glGenVertexArrays: gen(() => gl.createVertexArray()),
    glGetIntegerv: (pname, ptr) => {
      i32()[ptr >> 2] = Number(gl.getParameter(pname)) | 0;
    },
    glGetProgramInfoLog: (p, bufSize, lengthPtr, buf) =>
      writeString(gl.getProgramInfoLog(objects[p]) || "", bufSize, lengthPtr, buf),
    glGetProgramiv: (p, pname, ptr) => {
      const v = pname === INFO_LOG_LENGTH ? (gl.getProgramInfoLog(objects[p]) || "").length + 1
                                          : gl.getProgramParameter(objects[p], pname);
      i32()[ptr >> 2] = Number(v) | 0;
    },
    glGetShaderInfoLog: (s, bufSize, lengthPtr, buf) =>
      writeString(gl.getShaderInfoLog(objects[s]) || "", bufSize, lengthPtr, buf),
    glGetShaderiv: (s, pname, ptr) => {
      const v = pname === INFO_LOG_LENGTH ? (gl.getShaderInfoLog(objects[s]) || "").length + 1
                                          : gl.getShaderParameter(objects[s], pname);
      i32()[ptr >> 2] = Number(v) | 0;
    },
    glGetUniformLocation: (p, namePtr) => {
      const key = `${p}/${cString(namePtr, -1)}`;
      if (!locations.has(key)) {
        const loc = gl.getUniformLocation(objects[p], key.slice(key.indexOf("/") + 1));
        locations.set(key, loc ? locationObjects.push(loc) - 1 : -1);
      }
      return locations.get(key);
    },
    glLinkProgram: (p) => gl.linkProgram(objects[p]),
    glPixelStorei: (pname, v) => gl.pixelStorei(pname, v),
    glReadPixels: (x, y, w, h, format, type, ptr) => {
      const [view, offset] = pixels(type, ptr);
      gl.readPixels(x, y, w, h, format, type, view, offset);
    },
    glScissor: (x, y, w, h) => gl.scissor(x, y, w, h),
    glShaderSource: (s, count, stringsPtr, lengthsPtr) => {
      let source = "";
      for (let i = 0; i < count; i++) {
        const length = lengthsPtr ? i32()[(lengthsPtr >> 2) + i] : -1;
        source += cString(i32()[(stringsPtr >> 2) + i], length);
      }
      gl.shaderSource(objects[s], source);
    },
    glTexImage2D: (t, level, internal, w, h, border, format, type, ptr) => {
      if (!ptr) return gl.texImage2D(t, level, internal, w, h, border, format, type, null);
      const [view, offset] = pixels(type, ptr);
      gl.texImage2D(t, level, internal, w, h, border, format, type, view, offset);
    },
    glTexParameteri: (t, pname, v) => gl.texParameteri(t, pname, v),
    glTexSubImage2D: (t, level, x, y, w, h, format, type, ptr) => {
      const [view, offset] = pixels(type, ptr);
      gl.texSubImage2D(t, level, x, y, w, h, format, type, view, offset);
    },
    glUniform1f: (l, v) => gl.uniform1f(locationObjects[l] ?? null, v),
    glUniform1i: (l, v) => gl.uniform1i(locationObjects[l] ?? null, v),
    glUniform2fv: (l, n, ptr) => gl.uniform2fv(locationObjects[l] ?? null, floats(ptr, 2 * n)),
    glUniform3fv: (l, n, ptr) => gl.uniform3fv(locationObjects[l] ?? null, floats(ptr, 3 * n)),
    glUniform4fv: (l, n, ptr) => gl.uniform4fv(locationObjects[l] ?? null, floats(ptr, 4 * n)),
    glUniformMatrix4fv: (l, n, transpose, ptr) =>
      gl.uniformMatrix4fv(locationObjects[l] ?? null, !!transpose, floats(ptr, 16 * n)),
    glUseProgram: (p) => gl.useProgram(objects[p]),
    glVertexAttribDivisor: (i, d) => gl.vertexAttribDivisor(i, d),
    glVertexAttribPointer: (i, size, type, normalized, stride, offset) =>
      gl.vertexAttribPointer(i, size, type, !!normalized, stride, offset),
    glViewport: (x, y, w, h) => gl.viewport(x, y, w, h),
  };
}
