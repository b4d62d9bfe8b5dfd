/*
 * Measures the readers of VRML 2.0, VRML 1.0 and light-weight files on one generated geometry.
 * GetFiles writes the three files when first asked, each later one derived from the VRML 2.0 text,
 * and the benchmarks then share them. Beside each VRML reader runs ConvertNumbers on the same
 * file, as a floor for the time that any reader of that text needs. The light-weight reader is
 * compared with the VRML 2.0 reader instead.
 */
#include "Figure.h"
#include "Guarded.h"
#include "Nox3DBagRep.h"
#include "NoxFile.h"
#include "NoxLgr.h"
#include "NoxVrml.h"

#include <charconv>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// A lower limit: the size is tested before each face set, so the text ends with the whole set that
// passes it.
constexpr std::size_t kVrmlBytes = 20'000'000;
/// Each face set is a grid of this many quads a side.
constexpr int kGridSide = 40;

/// VRML as tools write it: face sets of quads, with coordinates of six digits.
std::string MakeVrml() {
    std::string text = "#VRML V2.0 utf8\n";
    for (int set = 0; text.size() < kVrmlBytes; ++set) {
        // Places the sets a hundred to a row: set 250 goes to 50 2 0.
        text += "Transform { translation " + std::to_string(set % 100) + " " + std::to_string(set / 100) +
                " 0 children Shape {\n appearance Appearance { material Material { diffuseColor 0.8 0.4 0.2 } }\n"
                " geometry IndexedFaceSet {\n  coord Coordinate { point [\n";
        // Both loops include kGridSide, because 40 quads need 41 points a side: 1681 points for
        // 1600 quads.
        for (int row = 0; row <= kGridSide; ++row) {
            for (int column = 0; column <= kGridSide; ++column) {
                // to_string writes a double with six decimals, so column 1 gives 0.025000. The
                // height varies a little: row 3 and column 4 give 12 % 7 = 5, hence 0.005000.
                text += "   " + std::to_string(column * 0.025) + " " + std::to_string(row * 0.025) + " " +
                        std::to_string((row * column % 7) * 0.001) + ",\n";
            }
        }
        text += "  ] }\n  coordIndex [\n";
        for (int row = 0; row < kGridSide; ++row) {
            for (int column = 0; column < kGridSide; ++column) {
                // A row holds 41 points. Row 1, column 2 is point 43, and its quad goes round 43,
                // 44, 85, 84, closed by -1.
                const int corner = row * (kGridSide + 1) + column;
                text += "   " + std::to_string(corner) + " " + std::to_string(corner + 1) + " " +
                        std::to_string(corner + kGridSide + 2) + " " + std::to_string(corner + kGridSide + 1) + " -1\n";
            }
        }
        text += "  ]\n }\n} }\n";
    }
    return text;
}

/// The files, made once for all the benchmarks of a run.
struct Files {
    Files() {
        const std::string text = MakeVrml();
        static_cast<void>(NoxReplaceFile(vrml, text));
        // The other two files are written from this representation, so the first file must be
        // complete before it is read.
        const NoxOwnedRep<Nox3DBagRep> rep(NoxReadVrml(vrml));
        static_cast<void>(NoxWriteLgr(*rep, lgr, 7, nullptr, 0, 32));
        // The version is a setting that outlasts the call, so it is put to 2 after the VRML 1.0
        // file is written.
        NoxSetVrmlExportVersion(1);
        NoxRep* const reps[] = {rep.get()};
        static_cast<void>(NoxWriteVrml(reps, nullptr, vrml1, 1));
        NoxSetVrmlExportVersion(2);
    }

    // Must stay the first member: the paths below are initialised from it, and it is destroyed
    // after them.
    NoxTemporaryDirectory directory;
    std::string vrml = directory.PathOf("faces.wrl");
    std::string lgr = directory.PathOf("faces.lgr");
    /// The same geometry as VRML 1.0 writes it, with a normal a vertex.
    std::string vrml1 = directory.PathOf("faces1.wrl");
};

const Files& GetFiles() {
    // Made on the first call, so a run without these benchmarks writes no files. The callers ask
    // before their loops, which keeps the making out of the time.
    static const Files files;
    return files;
}

void ReadVrmlFile(benchmark::State& state, const std::string& path) {
    for ([[maybe_unused]] auto iteration : state) {
        // Goes at the end of each round, so giving up the representation is timed too.
        const NoxOwnedRep<Nox3DBagRep> rep(NoxReadVrml(path));
        benchmark::DoNotOptimize(rep.get());
    }
}

// The least that a reader does: read the file, and turn each number in it into a double.
void ConvertNumbers(benchmark::State& state, const std::string& path) {
    for ([[maybe_unused]] auto iteration : state) {
        std::string text;
        static_cast<void>(NoxReadFile(path, text));
        double sum = 0;
        const char* position = text.data();
        const char* const end = text.data() + text.size();
        while (position < end) {
            double value = 0;
            // from_chars skips no blanks and stops at the first character that is not part of the
            // number. On a failure the position moves on by one character, so "#VRML V2.0 utf8"
            // yields 2 and 8.
            const auto [last, error] = std::from_chars(position, end, value);
            if (error == std::errc{}) {
                sum += value;
                position = last;
            } else {
                ++position;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void ReadVrml(benchmark::State& state) {
    ReadVrmlFile(state, GetFiles().vrml);
}
NOX_BENCHMARK(ReadVrml)->Unit(benchmark::kMillisecond);

void ConvertVrmlNumbers(benchmark::State& state) {
    ConvertNumbers(state, GetFiles().vrml);
}
NOX_BENCHMARK(ConvertVrmlNumbers)->Unit(benchmark::kMillisecond);

void ReadVrml1(benchmark::State& state) {
    ReadVrmlFile(state, GetFiles().vrml1);
}
NOX_BENCHMARK(ReadVrml1)->Unit(benchmark::kMillisecond);

void ConvertVrml1Numbers(benchmark::State& state) {
    ConvertNumbers(state, GetFiles().vrml1);
}
NOX_BENCHMARK(ConvertVrml1Numbers)->Unit(benchmark::kMillisecond);

void ReadLgr(benchmark::State& state) {
    const std::string& path = GetFiles().lgr;
    for ([[maybe_unused]] auto iteration : state) {
        // The numbers 7 and 32 are the ones that the file was written with.
        const NoxOwnedRep<Nox3DRep> rep(NoxReadLgr(path, 7, 32));
        benchmark::DoNotOptimize(rep.get());
    }
}
NOX_BENCHMARK(ReadLgr)->Unit(benchmark::kMillisecond);

const Figure kVrml("reading 20 MB of VRML face sets, against converting its numbers", "ReadVrml", "ConvertVrmlNumbers",
                   3);
const Figure kVrml1("reading the same geometry as VRML 1.0, against converting its numbers", "ReadVrml1",
                    "ConvertVrml1Numbers", 3);
// The light-weight file is to take a third of the time. The 1.0 matters: 1 / 3 would be 0.
const Figure kLgr("reading the same geometry as a light-weight file, against VRML", "ReadLgr", "ReadVrml", 1.0 / 3);

} // namespace
