// The mapping of a course site's learner id to an id the codes take: ids
// that are already ones are kept, others become a readable part and a check
// part, always an id that ReadLearnerId takes, the same for the same bytes,
// and different for ids that share their readable part.
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/line_input.h"
#include "practice/codes.h"
#include "practice/learner_id.h"

namespace {

std::string Mapped(const std::string& id)
{
    LearnerId mapped{};
    MapLearnerId(id.data(), id.size(), &mapped);
    EXPECT_EQ(static_cast<std::size_t>(mapped.length), std::strlen(mapped.text));
    return mapped.text;
}

bool Taken(const std::string& id)
{
    LearnerId read{};
    return ReadLearnerId(TextCursor{id.data(), id.data() + id.size()}, &read);
}

TEST(LearnerIdTest, FnvHashMatchesTheAlgorithmsPublishedValues)
{
    EXPECT_EQ(Fnv1a64("", 0), 0xcbf29ce484222325ULL);
    EXPECT_EQ(Fnv1a64("a", 1), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(Fnv1a64("foobar", 6), 0x85944171f73967e8ULL);
}

TEST(LearnerIdTest, IdsTheCodesTakeAreKeptAsTheyAre)
{
    for (const char* id : {"", "2023001", "a-b_C", "ABCDEFGHIJKLMNOP", "_-"}) {
        EXPECT_EQ(Mapped(id), id);
    }
}

TEST(LearnerIdTest, OtherIdsGetAReadablePartAndACheckPart)
{
    struct Case {
        const char* id;
        const char* readable;
    };
    const Case cases[] = {
        {"zhang.san@example.edu.cn", "zhang_san"},
        {"20231234567890123", "202312345"},  // 17 digits: one too many
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHI"},  // 17 letters
        {"张三", "_"},                       // one run of two characters
        {"li si", "li_si"},
        {"a..@@b", "a_b"},  // a run becomes one '_'
        {"学生-007号", "_-007_"},
        {"x y", "x_y"},
    };
    for (const Case& c : cases) {
        const std::string mapped = Mapped(c.id);
        const std::string readable = c.readable;
        ASSERT_EQ(mapped.size(), readable.size() + 1 + MappedCheckLength) << c.id;
        EXPECT_EQ(mapped.substr(0, readable.size() + 1), readable + "-") << c.id;
        for (char check : mapped.substr(readable.size() + 1)) {
            EXPECT_NE(std::strchr(CodeAlphabet, check), nullptr) << c.id;
        }
        EXPECT_TRUE(Taken(mapped)) << c.id;
        EXPECT_EQ(Mapped(mapped), mapped) << "mapped again: " << c.id;
        EXPECT_EQ(Mapped(c.id), mapped) << "the same id twice: " << c.id;
    }
}

TEST(LearnerIdTest, TheCheckPartIsTheHashsTopThirtyBits)
{
    // Pinned: documented in docs/SCORM.md, and what a teacher's own tools
    // may compute; a change here changes the id of every learner.
    EXPECT_EQ(Mapped("zhang.san@example.edu.cn"), "zhang_san-EV04VA");
}

TEST(LearnerIdTest, IdsThatShareTheirReadablePartDiffer)
{
    EXPECT_NE(Mapped("zhang.san@example.edu"), Mapped("zhang.san@example.com"));
    EXPECT_NE(Mapped("20231234567890123"), Mapped("20231234567890124"));
    EXPECT_NE(Mapped("a.b"), Mapped("a@b"));
    EXPECT_NE(Mapped("张三"), Mapped("李四"));
}

}  // namespace
