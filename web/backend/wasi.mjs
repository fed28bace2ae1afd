// The WASI calls the game's C library makes, in the page: the command line, clocks, random
// bytes, stdout/stderr to the console, and a file system held in memory under one root. The
// page fills /assets from the data pack and /data from the browser's storage (storage.mjs);
// `changed` tells whether anything under /data was written since it was last cleared.

const E = { SUCCESS: 0, BADF: 8, EXIST: 20, INVAL: 28, ISDIR: 31, NOENT: 44, NOSYS: 52,
            NOTDIR: 54, NOTEMPTY: 55 };
const FILETYPE = { CHAR: 2, DIR: 3, FILE: 4 };
const OFLAGS = { CREAT: 1, DIRECTORY: 2, EXCL: 4, TRUNC: 8 };
const APPEND = 1;
const ALL_RIGHTS = 0x1fffffffn;

export class ProcessExit extends Error {
  constructor(code) {
    super(`the game ended with exit code ${code}`);
    this.code = code;
  }
}

const dir = () => ({ kind: "dir", entries: new Map() });
const file = (bytes = new Uint8Array(0)) => ({ kind: "file", bytes, size: bytes.length });

export class Wasi {
  // args: the command line after the program's name; print(stream, line) shows a line.
  constructor(args, print) {
    this.args = ["rearguard", ...args];
    this.print = print;
    this.root = dir();
    this.fds = [null, null, null, { node: this.root, path: "/" }];
    this.lines = ["", "", ""];
    this.changed = false;
    this.memory = null;
  }

  // The node at an absolute path; with `make`, missing folders on the way are made.
  lookup(path, make = false) {
    let node = this.root;
    for (const part of path.split("/").filter((p) => p && p !== ".")) {
      if (node.kind !== "dir") return null;
      let next = node.entries.get(part);
      if (!next && make) node.entries.set(part, (next = dir()));
      if (!next) return null;
      node = next;
    }
    return node;
  }

  writeFile(path, bytes) {
    const slash = path.lastIndexOf("/");
    this.lookup(path.slice(0, slash), true).entries.set(path.slice(slash + 1), file(bytes));
  }

  // Every file under a folder, by its path below it.
  filesUnder(path) {
    const out = {};
    const walk = (node, prefix) => {
      for (const [name, child] of node.entries) {
        if (child.kind === "dir") walk(child, `${prefix}${name}/`);
        else out[prefix + name] = child.bytes.subarray(0, child.size);
      }
    };
    const top = this.lookup(path);
    if (top && top.kind === "dir") walk(top, "");
    return out;
  }

  imports() {
    const view = () => new DataView(this.memory.buffer);
    const bytes = () => new Uint8Array(this.memory.buffer);
    const text = (ptr, len) => new TextDecoder().decode(bytes().subarray(ptr, ptr + len));
    const fdOf = (fd) => this.fds[fd] || null;
    // Resolves a path relative to a folder's descriptor into [absolute path, parent, name].
    const resolve = (fd, ptr, len) => {
      const base = fdOf(fd);
      if (!base || base.node.kind !== "dir") return null;
      const parts = [];
      for (const p of `${base.path}/${text(ptr, len)}`.split("/")) {
        if (p === "..") parts.pop();
        else if (p && p !== ".") parts.push(p);
      }
      const path = `/${parts.join("/")}`;
      const parent = this.lookup(`/${parts.slice(0, -1).join("/")}`);
      return { path, parent, name: parts[parts.length - 1] };
    };
    const touch = (path) => {
      if (path === "/data" || path.startsWith("/data/")) this.changed = true;
    };
    const putStat = (ptr, node) => {
      const v = view();
      for (let i = 0; i < 64; i += 8) v.setBigUint64(ptr + i, 0n, true);
      v.setUint8(ptr + 16, node.kind === "dir" ? FILETYPE.DIR : FILETYPE.FILE);
      v.setBigUint64(ptr + 24, 1n, true);
      v.setBigUint64(ptr + 32, BigInt(node.kind === "file" ? node.size : 0), true);
    };
    const grow = (node, size) => {
      if (size > node.bytes.length) {
        const bigger = new Uint8Array(Math.max(size, node.bytes.length * 2, 4096));
        bigger.set(node.bytes.subarray(0, node.size));
        node.bytes = bigger;
      }
      if (size > node.size) node.size = size;
    };
    const iovecs = (ptr, count) => {
      const v = view();
      const out = [];
      for (let i = 0; i < count; i++)
        out.push([v.getUint32(ptr + 8 * i, true), v.getUint32(ptr + 8 * i + 4, true)]);
      return out;
    };
    const readAt = (entry, iovs, count, at) => {
      let total = 0;
      for (const [buf, len] of iovecs(iovs, count)) {
        const n = Math.max(0, Math.min(len, entry.node.size - at - total));
        bytes().set(entry.node.bytes.subarray(at + total, at + total + n), buf);
        total += n;
        if (n < len) break;
      }
      return total;
    };
    const writeAt = (entry, iovs, count, at) => {
      let total = 0;
      for (const [buf, len] of iovecs(iovs, count)) {
        grow(entry.node, at + total + len);
        entry.node.bytes.set(bytes().subarray(buf, buf + len), at + total);
        total += len;
      }
      touch(entry.path);
      return total;
    };
    const toConsole = (fd, iovs, count) => {
      let total = 0;
      for (const [buf, len] of iovecs(iovs, count)) {
        this.lines[fd] += text(buf, len);
        total += len;
      }
      let nl;
      while ((nl = this.lines[fd].indexOf("\n")) >= 0) {
        this.print(fd, this.lines[fd].slice(0, nl));
        this.lines[fd] = this.lines[fd].slice(nl + 1);
      }
      return total;
    };
    const strings = (list, ptrs, buf) => {
      const v = view();
      const enc = new TextEncoder();
      for (const s of list) {
        v.setUint32(ptrs, buf, true);
        ptrs += 4;
        const b = enc.encode(`${s}\0`);
        bytes().set(b, buf);
        buf += b.length;
      }
      return E.SUCCESS;
    };
    const sizes = (list, countPtr, sizePtr) => {
      view().setUint32(countPtr, list.length, true);
      view().setUint32(sizePtr, list.reduce((n, s) => n + new TextEncoder().encode(s).length + 1, 0), true);
      return E.SUCCESS;
    };

    const calls = {
      args_get: (ptrs, buf) => strings(this.args, ptrs, buf),
      args_sizes_get: (c, s) => sizes(this.args, c, s),
      environ_get: (ptrs, buf) => strings([], ptrs, buf),
      environ_sizes_get: (c, s) => sizes([], c, s),
      clock_res_get: (id, ptr) => {
        view().setBigUint64(ptr, 1000n, true);
        return E.SUCCESS;
      },
      clock_time_get: (id, precision, ptr) => {
        const ms = id === 0 ? Date.now() : performance.now();
        view().setBigUint64(ptr, BigInt(Math.round(ms * 1e6)), true);
        return E.SUCCESS;
      },
      random_get: (ptr, len) => {
        for (let at = 0; at < len; at += 65536)
          crypto.getRandomValues(bytes().subarray(ptr + at, ptr + Math.min(len, at + 65536)));
        return E.SUCCESS;
      },
      proc_exit: (code) => {
        throw new ProcessExit(code);
      },
      sched_yield: () => E.SUCCESS,
      poll_oneoff: () => E.NOSYS,
      fd_prestat_get: (fd, ptr) => {
        if (fd !== 3) return E.BADF;
        view().setUint8(ptr, 0);
        view().setUint32(ptr + 4, 1, true);
        return E.SUCCESS;
      },
      fd_prestat_dir_name: (fd, ptr, len) => {
        if (fd !== 3) return E.BADF;
        bytes()[ptr] = "/".charCodeAt(0);
        return E.SUCCESS;
      },
      fd_fdstat_get: (fd, ptr) => {
        const entry = fdOf(fd);
        if (fd > 2 && !entry) return E.BADF;
        const v = view();
        v.setUint8(ptr, fd <= 2 ? FILETYPE.CHAR : entry.node.kind === "dir" ? FILETYPE.DIR : FILETYPE.FILE);
        v.setUint16(ptr + 2, entry?.append ? APPEND : 0, true);
        v.setBigUint64(ptr + 8, ALL_RIGHTS, true);
        v.setBigUint64(ptr + 16, ALL_RIGHTS, true);
        return E.SUCCESS;
      },
      fd_fdstat_set_flags: () => E.SUCCESS,
      fd_filestat_get: (fd, ptr) => {
        const entry = fdOf(fd);
        if (!entry) return E.BADF;
        putStat(ptr, entry.node);
        return E.SUCCESS;
      },
      fd_filestat_set_size: (fd, size) => {
        const entry = fdOf(fd);
        if (!entry || entry.node.kind !== "file") return E.BADF;
        const n = Number(size);
        grow(entry.node, n);
        entry.node.size = n;
        touch(entry.path);
        return E.SUCCESS;
      },
      fd_close: (fd) => {
        if (fd <= 3 || !fdOf(fd)) return E.BADF;
        this.fds[fd] = null;
        return E.SUCCESS;
      },
      fd_sync: () => E.SUCCESS,
      fd_datasync: () => E.SUCCESS,
      fd_advise: () => E.SUCCESS,
      fd_read: (fd, iovs, count, nread) => {
        const entry = fdOf(fd);
        if (!entry || entry.node.kind !== "file") return fd === 0 ? (view().setUint32(nread, 0, true), E.SUCCESS) : E.BADF;
        const n = readAt(entry, iovs, count, entry.offset);
        entry.offset += n;
        view().setUint32(nread, n, true);
        return E.SUCCESS;
      },
      fd_pread: (fd, iovs, count, offset, nread) => {
        const entry = fdOf(fd);
        if (!entry || entry.node.kind !== "file") return E.BADF;
        view().setUint32(nread, readAt(entry, iovs, count, Number(offset)), true);
        return E.SUCCESS;
      },
      fd_write: (fd, iovs, count, nwritten) => {
        if (fd === 1 || fd === 2) {
          view().setUint32(nwritten, toConsole(fd, iovs, count), true);
          return E.SUCCESS;
        }
        const entry = fdOf(fd);
        if (!entry || entry.node.kind !== "file") return E.BADF;
        if (entry.append) entry.offset = entry.node.size;
        const n = writeAt(entry, iovs, count, entry.offset);
        entry.offset += n;
        view().setUint32(nwritten, n, true);
        return E.SUCCESS;
      },
      fd_pwrite: (fd, iovs, count, offset, nwritten) => {
        const entry = fdOf(fd);
        if (!entry || entry.node.kind !== "file") return E.BADF;
        view().setUint32(nwritten, writeAt(entry, iovs, count, Number(offset)), true);
        return E.SUCCESS;
      },
      fd_seek: (fd, offset, whence, ptr) => {
        const entry = fdOf(fd);
        if (!entry || entry.node.kind !== "file") return fd <= 2 ? 70 : E.BADF;
        const base = whence === 0 ? 0 : whence === 1 ? entry.offset : entry.node.size;
        const at = base + Number(offset);
        if (at < 0) return E.INVAL;
        entry.offset = at;
        view().setBigUint64(ptr, BigInt(at), true);
        return E.SUCCESS;
      },
      fd_tell: (fd, ptr) => {
        const entry = fdOf(fd);
        if (!entry) return E.BADF;
        view().setBigUint64(ptr, BigInt(entry.offset), true);
        return E.SUCCESS;
      },
      fd_readdir: (fd, buf, len, cookie, usedPtr) => {
        const entry = fdOf(fd);
        if (!entry || entry.node.kind !== "dir") return E.BADF;
        const names = [...entry.node.entries.keys()];
        let used = 0;
        for (let i = Number(cookie); i < names.length && used < len; i++) {
          const name = new TextEncoder().encode(names[i]);
          const head = new DataView(new ArrayBuffer(24));
          head.setBigUint64(0, BigInt(i + 1), true);
          head.setBigUint64(8, BigInt(i + 1), true);
          head.setUint32(16, name.length, true);
          head.setUint8(20, entry.node.entries.get(names[i]).kind === "dir" ? FILETYPE.DIR : FILETYPE.FILE);
          const record = new Uint8Array(24 + name.length);
          record.set(new Uint8Array(head.buffer));
          record.set(name, 24);
          const n = Math.min(record.length, len - used);
          bytes().set(record.subarray(0, n), buf + used);
          used += n;
        }
        view().setUint32(usedPtr, used, true);
        return E.SUCCESS;
      },
      path_open: (fd, dirflags, ptr, len, oflags, rightsBase, rightsInherit, fdflags, fdPtr) => {
        const at = resolve(fd, ptr, len);
        if (!at) return E.BADF;
        let node = at.name === undefined ? this.root : at.parent?.entries.get(at.name);
        if (!at.parent && at.name !== undefined) return E.NOENT;
        if (node && (oflags & OFLAGS.CREAT) && (oflags & OFLAGS.EXCL)) return E.EXIST;
        if (!node) {
          if (!(oflags & OFLAGS.CREAT)) return E.NOENT;
          if (at.parent.kind !== "dir") return E.NOTDIR;
          at.parent.entries.set(at.name, (node = file()));
          touch(at.path);
        }
        if ((oflags & OFLAGS.DIRECTORY) && node.kind !== "dir") return E.NOTDIR;
        if (node.kind === "file" && (oflags & OFLAGS.TRUNC)) {
          node.size = 0;
          touch(at.path);
        }
        let id = this.fds.indexOf(null, 4);
        if (id < 0) id = this.fds.length;
        this.fds[id] = { node, path: at.path, offset: 0, append: (fdflags & APPEND) !== 0 };
        view().setUint32(fdPtr, id, true);
        return E.SUCCESS;
      },
      path_filestat_get: (fd, flags, ptr, len, buf) => {
        const at = resolve(fd, ptr, len);
        if (!at) return E.BADF;
        const node = at.name === undefined ? this.root : at.parent?.entries.get(at.name);
        if (!node) return E.NOENT;
        putStat(buf, node);
        return E.SUCCESS;
      },
      path_create_directory: (fd, ptr, len) => {
        const at = resolve(fd, ptr, len);
        if (!at || !at.parent) return E.NOENT;
        if (at.parent.entries.has(at.name)) return E.EXIST;
        at.parent.entries.set(at.name, dir());
        touch(at.path);
        return E.SUCCESS;
      },
      path_remove_directory: (fd, ptr, len) => {
        const at = resolve(fd, ptr, len);
        const node = at?.parent?.entries.get(at.name);
        if (!node) return E.NOENT;
        if (node.kind !== "dir") return E.NOTDIR;
        if (node.entries.size) return E.NOTEMPTY;
        at.parent.entries.delete(at.name);
        touch(at.path);
        return E.SUCCESS;
      },
      path_unlink_file: (fd, ptr, len) => {
        const at = resolve(fd, ptr, len);
        const node = at?.parent?.entries.get(at.name);
        if (!node) return E.NOENT;
        if (node.kind === "dir") return E.ISDIR;
        at.parent.entries.delete(at.name);
        touch(at.path);
        return E.SUCCESS;
      },
      path_rename: (fd, ptr, len, newFd, newPtr, newLen) => {
        const from = resolve(fd, ptr, len);
        const to = resolve(newFd, newPtr, newLen);
        const node = from?.parent?.entries.get(from.name);
        if (!node || !to?.parent) return E.NOENT;
        const there = to.parent.entries.get(to.name);
        if (there && there.kind === "dir" && (node.kind !== "dir" || there.entries.size)) return E.NOTEMPTY;
        from.parent.entries.delete(from.name);
        to.parent.entries.set(to.name, node);
        touch(from.path);
        touch(to.path);
        return E.SUCCESS;
      },
    };
    // A call the game does not make answers "not supported" rather than failing the load.
    return new Proxy(calls, {
      get: (target, name) => target[name] ?? (() => E.NOSYS),
    });
  }
}
