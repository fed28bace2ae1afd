// anim-baker: bakes every rigged model's clips into vertex animation textures and writes one
// "{model}.{clip}.kvbake" file per clip plus manifest.txt into --out. The build runs it with
// --cpu; --gpu uses the compute kernel in an offscreen OpenGL ES 3.1 context, --verify bakes
// both ways and fails on any texel that differs.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/bake/animator_texture_baker.h"
#include "content/bake/baked_clip_file.h"
#include "content/bake/cpu_info_tex_gen.h"
#include "content/bake/gpu_info_tex_gen.h"
#include "content/rig/models.h"

namespace {

using namespace Ostrel::Kv;

// Bakes the models in order into one shared list and stops at the first failure, with the reason
// on stderr. Because the order depends only on the models, two runs with different generators can
// be compared index by index.
bool BakeAll(const std::vector<Rig::RiggedModel>& models, Bake::InfoTexGen& gen,
             std::vector<Bake::NamedBakedClip>& out) {
  Bake::AnimatorTextureBaker baker(gen);
  for (const Rig::RiggedModel& model : models) {
    std::string error;
    if (!baker.Bake(model, out, error)) {
      std::fprintf(stderr, "anim-baker: %s\n", error.c_str());
      return false;
    }
  }
  return true;
}

// Names the first texel where the two bakes differ; true when they are identical.
bool SameTexels(const std::vector<Bake::NamedBakedClip>& gpu,
                const std::vector<Bake::NamedBakedClip>& cpu) {
  // Clips are paired by index and their textures by position, so both lists must come from the
  // same models in the same order, with equal texture sizes.
  for (std::size_t c = 0; c < gpu.size(); ++c) {
    const Bake::BakedClip& a = gpu[c].clip;
    const Bake::BakedClip& b = cpu[c].clip;
    const std::vector<std::uint16_t>* texA[] = {&a.posTex, &a.normTex, &a.tangentTex};
    const std::vector<std::uint16_t>* texB[] = {&b.posTex, &b.normTex, &b.tangentTex};
    const char* texName[] = {"posTex", "normTex", "tangentTex"};
    for (int t = 0; t < 3; ++t) {
      for (std::size_t i = 0; i < texA[t]->size(); ++i) {
        if ((*texA[t])[i] == (*texB[t])[i]) continue;
        // Each texel is four consecutive 16-bit values, and rows are a.width texels long. With a
        // width of 8, value 70 is texel 17, which is column 1, row 2, channel 2.
        const std::size_t texel = i / 4;
        std::fprintf(stderr,
                     "anim-baker: %s.%s differs at column %zu row %zu channel %zu: gpu %04x, "
                     "cpu %04x\n",
                     gpu[c].name.c_str(), texName[t], texel % a.width, texel / a.width, i % 4,
                     (*texA[t])[i], (*texB[t])[i]);
        return false;
      }
    }
  }
  return true;
}

// Creates the folder if needed, writes one file per clip and adds up their sizes in bytes. A
// failure returns at once, leaving the files already written in place but no new manifest.
bool WriteAll(const std::string& dir, const std::vector<Bake::NamedBakedClip>& clips,
              std::uintmax_t& bytes) {
  // Passing an error code makes the filesystem calls report failure through it instead of
  // throwing.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "anim-baker: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return false;
  }
  std::vector<std::string> names;
  std::string error;
  bytes = 0;
  for (const Bake::NamedBakedClip& clip : clips) {
    const std::string path = Bake::BakedClipPath(dir, clip.name);
    if (!Bake::WriteBakedClip(path, clip.clip, error)) {
      std::fprintf(stderr, "anim-baker: %s\n", error.c_str());
      return false;
    }
    bytes += std::filesystem::file_size(path, ec);
    names.push_back(clip.name);
  }
  // The manifest goes last: a reader that finds it finds every file it lists.
  if (!Bake::WriteBakedManifest(dir, names, error)) {
    std::fprintf(stderr, "anim-baker: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("anim-baker: bakes the rigged models' clips into vertex animation textures.");
  std::string outDir;
  bool cpu = false;
  bool gpu = false;
  bool verify = false;
  app.add_option("--out", outDir, "Folder for the .kvbake files and manifest.txt")->required();
  CLI::Option* cpuFlag = app.add_flag("--cpu", cpu, "Bake on the CPU");
  CLI::Option* gpuFlag =
      app.add_flag("--gpu", gpu, "Bake with the compute kernel (needs OpenGL ES 3.1)");
  CLI::Option* verifyFlag =
      app.add_flag("--verify", verify, "Bake on both and fail unless every texel is equal");
  // Together the two lines make the three flags mutually exclusive, since excludes() returns the
  // option it was called on and works in both directions.
  cpuFlag->excludes(gpuFlag)->excludes(verifyFlag);
  gpuFlag->excludes(verifyFlag);
  // This macro returns from main itself on a parse error or after --help, so nothing is baked in
  // those cases.
  CLI11_PARSE(app, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  const std::vector<Rig::RiggedModel> models = Rig::BuildRiggedModels();

  std::unique_ptr<Bake::GpuInfoTexGen> gpuGen;
  // Without a flag the GPU is tried first and a failure only falls back to the CPU. With --gpu or
  // --verify the same failure ends the run, since a CPU bake wouldn't be what was asked for.
  if (!cpu) {
    std::string error;
    gpuGen = Bake::GpuInfoTexGen::Create(error);
    if (!gpuGen && (gpu || verify)) {
      std::fprintf(stderr, "anim-baker: %s\n", error.c_str());
      return 1;
    }
    if (!gpuGen) std::fprintf(stderr, "anim-baker: %s; baking on the CPU\n", error.c_str());
  }

  std::vector<Bake::NamedBakedClip> clips;
  Bake::CpuInfoTexGen cpuGen;
  // The cast gives both branches the common base type, which the conditional needs to yield a
  // reference to either generator. Under --verify gpuGen is set by now, so clips holds the GPU
  // result.
  if (!BakeAll(models, gpuGen ? static_cast<Bake::InfoTexGen&>(*gpuGen) : cpuGen, clips)) return 1;
  // The comparison runs before anything is written, so a mismatch leaves the output folder
  // untouched.
  if (verify) {
    std::vector<Bake::NamedBakedClip> cpuClips;
    if (!BakeAll(models, cpuGen, cpuClips)) return 1;
    if (!SameTexels(clips, cpuClips)) return 1;
  }

  std::uintmax_t bytes = 0;
  if (!WriteAll(outDir, clips, bytes)) return 1;
  // The time covers building the models, setting up the GPU, baking, any verification and writing.
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("anim-baker: %zu clips of %zu models, %ju bytes, %.0f ms on %s%s\n", clips.size(),
              models.size(), bytes, ms, gpuGen ? gpuGen->Device().c_str() : "the CPU",
              verify ? " (GPU and CPU texels equal)" : "");
  return 0;
}
