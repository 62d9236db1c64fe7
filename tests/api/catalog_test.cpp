// The effect catalog of the picture-level API: one record for every code a routine draws,
// in ascending order, each telling the routine that truly draws it, and nothing else.
#include "support.h"

#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/transition.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace zefx::effects;

namespace {

std::vector<zefx_effect_info> AllRecords() {
    std::vector<zefx_effect_info> out;
    for (int32_t i = 0; i < zefx_effect_count(); i++) {
        zefx_effect_info info;
        EXPECT_EQ(zefx_effect_at(i, &info), EFX_SUCCESS) << i;
        out.push_back(info);
    }
    return out;
}

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string ReadSource(const std::string &relative) {
    std::ifstream in(std::string(ZEFX_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Catalog, CountsEveryDrawnCodeOnce) {
    // Every code of every range, less the shaped-reveal codes the routine refuses: 36 circles
    // and 36 ellipses are drawn of 15000 to 16999.
    int32_t drawn = 0;
    // Both ends of a range belong to it, hence the 1: a range from 5 to 7 holds 3 codes.
    for (const DispatchEntry &e : DispatchTable()) drawn += e.last - e.first + 1;
    // The shaped range holds 2000 codes and 72 of them are drawn, so 1928 are taken off.
    drawn -= (EFX_RANGE_SHAPED_LAST - EFX_RANGE_SHAPED_FIRST + 1) - 2 * 36;
    EXPECT_EQ(zefx_effect_count(), drawn);
    // The fixed number catches a change that alters the table and the catalog together; adding or
    // removing a code means updating it.
    EXPECT_EQ(zefx_effect_count(), 2018);
}

TEST(Catalog, AtAscendsAndFindAgreesForEveryCode) {
    const std::vector<zefx_effect_info> records = AllRecords();
    // Holds pointers into records, which is const and outlives the map, so they stay valid.
    std::map<int32_t, const zefx_effect_info *> byCode;
    for (size_t i = 0; i < records.size(); i++) {
        if (i > 0) {
            // Strictly less, so a code listed twice fails as well as one out of order.
            EXPECT_LT(records[i - 1].code, records[i].code) << i;
        }
        byCode[records[i].code] = &records[i];
    }
    // The scan runs past both ends of the codes and through the gaps between ranges, so find is
    // also tested on codes that have no record.
    for (int32_t code = -20; code <= 17100; code++) {
        zefx_effect_info found;
        const int32_t result = zefx_effect_find(code, &found);
        // Code 0 is another way to ask for the plain copy: find answers it with the record of
        // EFX_CODE_PLAIN, and no record carries the code 0 itself.
        const int32_t asked = code == 0 ? EFX_CODE_PLAIN : code;
        auto it = byCode.find(asked);
        if (it == byCode.end()) {
            EXPECT_EQ(result, ZEFX_ERR_UNKNOWN_EFFECT) << code;
            continue;
        }
        ASSERT_EQ(result, EFX_SUCCESS) << code;
        // This compares bytes, so any pointer in the record must be the very same pointer, not
        // just lead to equal text.
        EXPECT_EQ(std::memcmp(&found, it->second, sizeof found), 0) << code;
    }
}

TEST(Catalog, BadCodesIndexesAndPointers) {
    zefx_effect_info info;
    // 15500, 15036 and 16999 lie inside the shaped range of the dispatch table but are not drawn,
    // so a lookup by range alone would wrongly accept them.
    for (int32_t code : {99999, -5, 15500, 15036, 16999, 999, 2555, INT32_MIN, INT32_MAX})
        EXPECT_EQ(zefx_effect_find(code, &info), ZEFX_ERR_UNKNOWN_EFFECT) << code;
    ASSERT_EQ(zefx_effect_find(0, &info), EFX_SUCCESS);
    EXPECT_EQ(info.code, EFX_CODE_PLAIN);
    EXPECT_EQ(zefx_effect_find(1000, nullptr), ZEFX_ERR_NULL);
    EXPECT_EQ(zefx_effect_at(0, nullptr), ZEFX_ERR_NULL);
    // The count itself is the first index past the end.
    for (int32_t index : {-1, zefx_effect_count(), INT32_MAX, INT32_MIN})
        EXPECT_EQ(zefx_effect_at(index, &info), ZEFX_ERR_FRAME_RANGE) << index;
}

TEST(Catalog, EveryRecordIsWordedAndItsSourceDefinesItsRoutine) {
    std::map<std::string, std::string> sources;
    for (const zefx_effect_info &r : AllRecords()) {
        for (const char *text : {r.class_name, r.class_motion, r.family, r.motion, r.routine, r.source})
            ASSERT_TRUE(text != nullptr && text[0] != '\0') << r.code;
        EXPECT_TRUE(r.first <= r.code && r.code <= r.last) << r.code;
        // The class code is a whole thousand not above the code: for 2043, 2000 passes and 3000
        // does not.
        EXPECT_EQ(r.class_code % 1000, 0) << r.code;
        EXPECT_LE(r.class_code, r.code) << r.code;
        // Records that share a source file share one read of it.
        if (!sources.count(r.source)) sources[r.source] = ReadSource(r.source);
        const std::string &text = sources[r.source];
        ASSERT_FALSE(text.empty()) << r.code << ": " << r.source << " is not in the tree";
        // The routines live in the effects' namespace and are defined inside its block.
        const std::string routine = r.routine;
        const std::string qualifier = "zefx::effects::";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The substr below relies on it.
        ASSERT_EQ(routine.rfind(qualifier, 0), 0u) << r.code << ": " << routine;
        const size_t opened = text.find("namespace zefx::effects {");
        // A plain text search: zefx::effects::Push becomes "int32_t Push(EffectContext *". The
        // parenthesis keeps it from matching PushDigits, and the return type in front keeps Wipe
        // from matching SymmetricWipe. A routine whose signature is spaced or wrapped differently
        // is not found and fails the test.
        const size_t defined = text.find("int32_t " + routine.substr(qualifier.size()) + "(EffectContext *");
        EXPECT_TRUE(opened != std::string::npos && defined != std::string::npos && opened < defined)
            << r.code << ": " << r.source << " does not define " << routine;
    }
}

TEST(Catalog, DigitsAreWhatTheParametricRoutineReceives) {
    struct Case {
        int32_t code;
        int32_t digits[4];
    };
    // The digits are the code's offset within its group, written in base 4: 2298 - 2043 = 255 =
    // 3,3,3,3. 2299 comes after the last such code and has the digit 4 throughout. -1 fills all
    // four places for codes without digits.
    const Case cases[] = {
        {6297, {4, 5, 6, 7}},  // upper slides: 27 = 0,1,2,3 in base 4, plus 4
        {2043, {0, 0, 0, 0}},  {2298, {3, 3, 3, 3}}, {2299, {4, 4, 4, 4}},
        {5008 + 27, {0, 1, 2, 3}}, {2000, {-1, -1, -1, -1}}, {15001, {-1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        zefx_effect_info info;
        ASSERT_EQ(zefx_effect_find(c.code, &info), EFX_SUCCESS) << c.code;
        for (int i = 0; i < 4; i++) EXPECT_EQ(info.digits[i], c.digits[i]) << c.code << " digit " << i;
    }
}

// The routines dispatch.h declares, by name, from this side of the table.
const std::map<std::string, const void *> &RoutinesByName() {
    // Routines that take digits have another type than the rest, so all addresses are stored as
    // plain pointers to be comparable. A routine new to the catalog must be added here, or the
    // dispatch test fails with no routine of that name.
    static const std::map<std::string, const void *> routines = {
        {"zefx::effects::PlainCopy", reinterpret_cast<const void *>(&PlainCopy)},
        {"zefx::effects::Nothing", reinterpret_cast<const void *>(&Nothing)},
        {"zefx::effects::Wipe", reinterpret_cast<const void *>(&Wipe)},
        {"zefx::effects::SymmetricWipe", reinterpret_cast<const void *>(&SymmetricWipe)},
        {"zefx::effects::QuarterWipe", reinterpret_cast<const void *>(&QuarterWipe)},
        {"zefx::effects::Frame", reinterpret_cast<const void *>(&Frame)},
        {"zefx::effects::RadialSweep", reinterpret_cast<const void *>(&RadialSweep)},
        {"zefx::effects::Push", reinterpret_cast<const void *>(&Push)},
        {"zefx::effects::PushDigits", reinterpret_cast<const void *>(&PushDigits)},
        {"zefx::effects::Slide", reinterpret_cast<const void *>(&Slide)},
        {"zefx::effects::SlideDigits", reinterpret_cast<const void *>(&SlideDigits)},
        {"zefx::effects::Roll", reinterpret_cast<const void *>(&Roll)},
        {"zefx::effects::RollDigits", reinterpret_cast<const void *>(&RollDigits)},
        {"zefx::effects::Stretch", reinterpret_cast<const void *>(&Stretch)},
        {"zefx::effects::StretchDigits", reinterpret_cast<const void *>(&StretchDigits)},
        {"zefx::effects::Squeeze", reinterpret_cast<const void *>(&Squeeze)},
        {"zefx::effects::RepeatedStrips", reinterpret_cast<const void *>(&RepeatedStrips)},
        {"zefx::effects::Blinds", reinterpret_cast<const void *>(&Blinds)},
        {"zefx::effects::Dissolve", reinterpret_cast<const void *>(&Dissolve)},
        {"zefx::effects::Checkerboard", reinterpret_cast<const void *>(&Checkerboard)},
        {"zefx::effects::Snake", reinterpret_cast<const void *>(&Snake)},
        {"zefx::effects::ShapedReveal", reinterpret_cast<const void *>(&ShapedReveal)},
    };
    return routines;
}

TEST(Catalog, EveryCodeDispatchesToTheRoutineItNames) {
    for (const zefx_effect_info &r : AllRecords()) {
        const DispatchEntry *e = FindEntry(r.code);
        ASSERT_NE(e, nullptr) << r.code;
        // An entry without a plain routine runs its digits routine, so that is the address to
        // compare.
        const void *dispatched = e->routine != nullptr ? reinterpret_cast<const void *>(e->routine)
                                                          : reinterpret_cast<const void *>(e->digits);
        auto named = RoutinesByName().find(r.routine);
        ASSERT_NE(named, RoutinesByName().end()) << r.code << ": no routine is called " << r.routine;
        EXPECT_EQ(dispatched, named->second) << r.code << " does not run " << r.routine;
        EXPECT_EQ(e->first, r.first) << r.code;
        EXPECT_EQ(e->last, r.last) << r.code;
    }
}

// A transition of 24 x 16 from white to blue: what it leaves, and its result.
struct Outcome {
    int32_t result;
    std::vector<uint32_t> pixels;
};
Outcome Transition(int32_t code) {
    // The destination starts white, which the test below relies on to see that a refused code drew
    // nothing.
    zefx::test::Surface dst(24, 16), src(24, 16, RGB(0, 0, 255));
    Outcome out;
    // Step 4, a single pass, no colour key and no bar, so runs of different codes differ only in
    // the effect.
    out.result = Z_EfxEffectBlt(dst.dc, 0, 0, 24, 16, src.dc, 0, 0, code, 4, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
    // Copied out because the surface ends with this function.
    out.pixels.assign(dst.bits, dst.bits + 24 * 16);
    return out;
}

TEST(Catalog, NoCodeOutsideItDrawsAnythingButThePlainCopy) {
    zefx::test::LeakGuard guard;
    const Outcome plain = Transition(EFX_CODE_PLAIN);
    ASSERT_EQ(plain.result, EFX_SUCCESS);
    int32_t outside = 0;
    for (int32_t code = -20; code <= 17100; code++) {
        zefx_effect_info info;
        if (zefx_effect_find(code, &info) == EFX_SUCCESS) continue;
        outside++;
        const Outcome run = Transition(code);
        if (run.result == EFX_SUCCESS) {
            // All 32 bits are compared here, while the check of a refused code leaves out the top
            // byte.
            ASSERT_EQ(run.pixels, plain.pixels) << code << " draws something else than the plain copy";
        } else {
            // A code a routine refuses draws nothing at all.
            ASSERT_EQ(run.result, EFX_ERR_PARAMETER) << code;
            for (uint32_t p : run.pixels) ASSERT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << code;
        }
    }
    // From -20 to 17100 there are 17121 codes. Code 0 is found without having a record of its own,
    // so it comes off too: 17121 - 1 - 2018 = 15102. The sum also shows that every record lies
    // within the scanned span.
    EXPECT_EQ(outside, 17121 - 1 - zefx_effect_count());  // 0 is the plain copy's record
}

// Midway through, with a red bar asked for: red shows exactly for the codes said to draw one.
TEST(Catalog, TheEdgeBarFlagSaysWhichCodesDrawIt) {
    zefx::test::LeakGuard guard;
    struct StopAfter {
        int reports = 0;
        // Returns 1 for the first two reports and 0 for the third, which stops the run while a bar
        // would still be on the surface. It is static because the library takes a plain function
        // pointer; the count travels through user.
        static int32_t WINAPI Report(int32_t, void *user) { return ++static_cast<StopAfter *>(user)->reports < 3; }
    };
    int32_t withBar = 0;
    for (const zefx_effect_info &r : AllRecords()) {
        zefx::test::Surface dst(40, 40), src(40, 40, RGB(0, 0, 255));
        StopAfter stop;
        Z_KrnSetStatusCallback(&StopAfter::Report, &stop);
        Z_EfxEffectBlt(dst.dc, 0, 0, 40, 40, src.dc, 0, 0, r.code, 4, 0, 1, 1, FALSE, 0, 3, RGB(255, 0, 0), SRCCOPY);
        // Cleared before stop goes out of scope, so no later run reports to a dead object.
        Z_KrnSetStatusCallback(nullptr, nullptr);
        bool red = false;
        // The surface stores 0xRRGGBB while RGB() puts red in the low byte, so the bar's colour
        // reads back as 0xFF0000. White and blue pictures hold no such pixel, so a match comes
        // from the bar.
        for (int i = 0; i < 40 * 40; i++) red = red || (dst.bits[i] & 0xFFFFFF) == 0xFF0000;
        EXPECT_EQ(red, r.has_edge_bar != 0) << r.code;
        // The sum is a number of codes only if the flag is exactly 0 or 1.
        withBar += r.has_edge_bar;
    }
    EXPECT_EQ(withBar, 4);
}

// The first use builds the catalog; threads racing to it all see the same records.
TEST(Catalog, ThreadsReadTheSameRecords) {
    // Sized before the threads start and not resized after, as each thread keeps a reference to
    // its own element. With one vector per thread no lock is needed.
    std::vector<std::vector<int32_t>> seen(4);
    std::vector<std::thread> threads;
    for (auto &codes : seen)
        threads.emplace_back([&codes] {
            for (int32_t i = 0; i < zefx_effect_count(); i++) {
                zefx_effect_info info;
                // A failed call adds nothing, so it shows up below as a list that is too short.
                if (zefx_effect_at(i, &info) == EFX_SUCCESS && zefx_effect_find(info.code, &info) == EFX_SUCCESS)
                    codes.push_back(info.code + static_cast<int32_t>(std::strlen(info.motion)));
            }
        });
    // The lists are read only after every thread has ended.
    for (std::thread &t : threads) t.join();
    for (const auto &codes : seen) {
        EXPECT_EQ(codes.size(), static_cast<size_t>(zefx_effect_count()));
        EXPECT_EQ(codes, seen[0]);
    }
}

}  // namespace
