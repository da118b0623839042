/*
 * Checks how script text becomes commands: which fields each command fills, what is refused and
 * with which message, and which commands need an open screen. Each case passes text to
 * parse_script and looks at the commands, the error and the line numbers it returns; nothing is
 * played. Parsing is all or nothing, so one bad line leaves the command list empty even when the
 * lines before it were good.
 */
#include "engine/automation/script.h"

#include <gtest/gtest.h>

#include <string>

namespace lq {
namespace {

// For texts that should hold exactly one good command. The expectations do not stop the test, so
// an empty result is replaced by a default command instead of indexing into an empty list.
ScriptCommand only_command(const std::string& text) {
    ParsedScript s = parse_script(text);
    EXPECT_EQ(s.error, "") << text;
    EXPECT_EQ(s.commands.size(), 1u) << text;
    return s.commands.empty() ? ScriptCommand{} : s.commands[0];
}

TEST(ScriptParser, ReadsEachCommandsArguments) {
    ScriptCommand c = only_command("wait 0.5");
    EXPECT_EQ(c.op, ScriptOp::wait);
    EXPECT_DOUBLE_EQ(c.number, 0.5);

    c = only_command("frames 12");
    EXPECT_EQ(c.op, ScriptOp::frames);
    EXPECT_EQ(c.count, 12);

    // The first part is the name and the rest are child indices in order, here child 3 and then
    // its child 0. text() has to give back the same spelling, since messages quote it.
    c = only_command("tap Star_Panel/3/0");
    EXPECT_EQ(c.op, ScriptOp::tap);
    EXPECT_EQ(c.target.name, "Star_Panel");
    EXPECT_EQ(c.target.children, (std::vector<int>{3, 0}));
    EXPECT_EQ(c.target.text(), "Star_Panel/3/0");

    c = only_command("tap-op Splash_Script.GiveConsent");
    EXPECT_EQ(c.op, ScriptOp::tap_op);
    EXPECT_EQ(c.text, "Splash_Script.GiveConsent");

    // Both numbers are exact in binary, so comparing the point for equality is sound even though
    // it was read from text.
    c = only_command("down -1.5 2");
    EXPECT_EQ(c.op, ScriptOp::down);
    EXPECT_EQ(c.point, (Vec2{-1.5f, 2}));

    c = only_command("move 3 4");
    EXPECT_EQ(c.count, 1) << "a move takes one frame unless told";
    c = only_command("move 3 4 20");
    EXPECT_EQ(c.point, (Vec2{3, 4}));
    EXPECT_EQ(c.count, 20);

    c = only_command("move-to Nail_1 5");
    EXPECT_EQ(c.op, ScriptOp::move_to);
    EXPECT_EQ(c.target.name, "Nail_1");
    EXPECT_EQ(c.count, 5);

    c = only_command("slider Size_Slider 0.75");
    EXPECT_EQ(c.op, ScriptOp::slider);
    EXPECT_DOUBLE_EQ(c.number, 0.75);

    c = only_command("expect-active Camera_btn false");
    EXPECT_EQ(c.op, ScriptOp::expect_active);
    EXPECT_FALSE(c.flag);
    c = only_command("expect-visible Camera_btn true");
    EXPECT_TRUE(c.flag);

    c = only_command("expect-sprite Hand hand-1");
    EXPECT_EQ(c.text, "hand-1");
    c = only_command("expect-sprite Hand \"\"");
    EXPECT_EQ(c.text, "") << "\"\" is a renderer showing no sprite";

    // The smallest number allowed here; the other counts in these tests start at 0 or 1, which is
    // why this command has its own lower bound.
    c = only_command("expect-scene -1");
    EXPECT_EQ(c.count, -1) << "a screen opened outside the build table";
}

TEST(ScriptParser, ExpectedVectorsTakeStarsAndAnOptionalTolerance) {
    // A star leaves the optional empty, which means "do not compare this axis" and is different
    // from expecting 0. With two values given, the tolerance falls back to 0.01.
    ScriptCommand c = only_command("expect-pos Arrow * 2.5");
    EXPECT_EQ(c.op, ScriptOp::expect_pos);
    EXPECT_FALSE(c.x.has_value());
    EXPECT_EQ(c.y, 2.5f);
    EXPECT_FLOAT_EQ(c.tolerance, 0.01f);

    c = only_command("expect-scale Star 0.7 0.7 0.05");
    EXPECT_EQ(c.op, ScriptOp::expect_scale);
    // Comparing an optional with a plain number also fails when the optional is empty, so this
    // checks that x was given as well as its value.
    EXPECT_EQ(c.x, 0.7f);
    EXPECT_FLOAT_EQ(c.tolerance, 0.05f);
}

TEST(ScriptParser, StoreValuesKeepTheirTypeAndTextsKeepTheirSpaces) {
    ScriptCommand c = only_command("set-store Level3 int -7");
    EXPECT_EQ(c.key, "Level3");
    EXPECT_EQ(c.value, StoreValue(-7));
    c = only_command("set-store volume float 0.25");
    EXPECT_EQ(c.value, StoreValue(0.25f));
    // A # starts a comment only at the beginning of a word. Here "dots#2" keeps its sign, the text
    // ends before " # a comment", and the two spaces between the words survive.
    c = only_command("set-store design string red  dots#2 # a comment");
    EXPECT_EQ(c.value, StoreValue(std::string("red  dots#2"))) << "a # inside a word is text";
    c = only_command("set-store design string \"\"");
    EXPECT_EQ(c.value, StoreValue(std::string()));

    // The key is the first word and everything after it is the value, so a value may contain
    // spaces and a key may not.
    c = only_command("expect-store First Free mode");
    EXPECT_EQ(c.key, "First");
    EXPECT_EQ(c.text, "Free mode");
    // Spaces around the text are dropped, both the two before it and the three before the comment;
    // the one inside it stays.
    c = only_command("expect-text Stars_Text  20 stars   # the balance");
    EXPECT_EQ(c.text, "20 stars");
    c = only_command("expect-log Success : saved");
    EXPECT_EQ(c.text, "Success : saved");
    // A bare log is accepted with an empty text, whereas expect-log and await-log refuse to go
    // without one.
    c = only_command("log");
    EXPECT_EQ(c.text, "");
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndNumbersLinesFromOne) {
    ParsedScript s = parse_script("# a title\n\n   \t\nwait 1 # a second\r\n  up\n#last");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_EQ(s.commands[1].line, 5);
    EXPECT_EQ(s.commands[1].op, ScriptOp::up);
    // An empty script is valid: it has no commands and also no error.
    EXPECT_TRUE(parse_script("").commands.empty());
    EXPECT_EQ(parse_script("").error, "");
}

TEST(ScriptParser, OnlyStoreAndPrintingLinesMayComeBeforeTheFirstScreen) {
    // These lines touch only the store or the output. Reading the store with expect-store is in
    // the other group, and so are waits and frames of 0 although they play nothing.
    for (const char* line : {"set-store a int 1", "dump-store", "log hello"})
        EXPECT_FALSE(only_command(line).needs_open_scene()) << line;
    for (const char* line :
         {"wait 0", "frames 0", "expect-scene 0", "expect-store a 1", "tap A", "back"})
        EXPECT_TRUE(only_command(line).needs_open_scene()) << line;
}

TEST(ScriptParser, RefusesBadLinesNamingTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Waits are capped so that the frame count fits an int. At 60 frames a second 16666666 seconds
    // make 999999960 frames, while 40000000 seconds would make 2400000000, above the 2147483647 a
    // 32-bit int can hold. The same bound explains 2147483648, one too many for a stored int.
    // Words such as nan, 0x10 and 1e999, which C's strtod would take as not-a-number, hexadecimal
    // and an overflow, are all refused as numbers.
    const Case cases[] = {
        {"jump 3", "line 1: unknown command \"jump\""},
        {"wait 1\n\nwait", "line 3: wait: needs S"},
        {"wait soon", "line 1: wait: S must be a number, not \"soon\""},
        {"wait -1", "line 1: wait: S must not be negative"},
        {"wait nan", "line 1: wait: S must be a number, not \"nan\""},
        {"wait 0x10", "line 1: wait: S must be a number, not \"0x10\""},
        {"wait 1e999", "line 1: wait: S must be a number, not \"1e999\""},
        {"frames 2.5", "line 1: frames: N must be a whole number of at least 0, not \"2.5\""},
        {"frames 99999999999",
         "line 1: frames: N must be a whole number of at least 0, not \"99999999999\""},
        {"tap", "line 1: tap: needs an object NAME"},
        {"tap Panel/x",
         "line 1: tap: \"Panel/x\" is not NAME or NAME/child/child... with child indices"},
        {"tap Panel/",
         "line 1: tap: \"Panel/\" is not NAME or NAME/child/child... with child indices"},
        {"tap /3", "line 1: tap: \"/3\" is not NAME or NAME/child/child... with child indices"},
        {"tap Panel/-1",
         "line 1: tap: \"Panel/-1\" is not NAME or NAME/child/child... with child indices"},
        {"tap A B", "line 1: tap: unexpected \"B\" at the end"},
        {"tap-op GiveConsent", "line 1: tap-op: \"GiveConsent\" is not of the form CLASS.OP"},
        {"tap-op Splash.", "line 1: tap-op: \"Splash.\" is not of the form CLASS.OP"},
        {"down 1", "line 1: down: needs Y"},
        {"move 1 2 0", "line 1: move: FRAMES must be a whole number of at least 1, not \"0\""},
        {"up now", "line 1: up: unexpected \"now\" at the end"},
        {"slider S", "line 1: slider: needs V"},
        {"set-store k", "line 1: set-store: needs a type: int, float or string"},
        {"set-store k bool 1",
         "line 1: set-store: the type must be int, float or string, not \"bool\""},
        {"set-store k int 1.5", "line 1: set-store: \"1.5\" is not an int"},
        {"set-store k int 2147483648", "line 1: set-store: \"2147483648\" is not an int"},
        {"set-store k float", "line 1: set-store: needs a float VALUE"},
        {"screenshot", "line 1: screenshot: needs a TEXT"},
        {"expect-scene one",
         "line 1: expect-scene: N must be a whole number of at least -1, not \"one\""},
        {"expect-active A yes", "line 1: expect-active: expected true or false, not \"yes\""},
        {"expect-visible A", "line 1: expect-visible: needs true or false"},
        {"expect-pos A 1", "line 1: expect-pos: needs Y"},
        {"expect-pos A 1 ?", "line 1: expect-pos: Y must be a number or *, not \"?\""},
        {"expect-scale A 1 1 -0.1", "line 1: expect-scale: TOL must not be negative"},
        {"expect-scale A 1 1 0.1 9", "line 1: expect-scale: unexpected \"9\" at the end"},
        {"expect-color A 1 1 1", "line 1: expect-color: needs A"},
        {"expect-color A 1 x 1 1", "line 1: expect-color: G must be a number, not \"x\""},
        {"expect-color A 1 1 1 1 -1", "line 1: expect-color: TOL must not be negative"},
        {"expect-store k", "line 1: expect-store: needs a VALUE (\"\" for the empty text)"},
        {"expect-played", "line 1: expect-played: needs SOUND"},
        {"expect-log   # nothing to look for", "line 1: expect-log: needs a TEXT"},
        {"await-log", "line 1: await-log: needs a TEXT"},
        {"expect-field Free_Mode_Script true",
         "line 1: expect-field: \"Free_Mode_Script\" is not of the form CLASS.FIELD"},
        {"expect-field A.b", "line 1: expect-field: needs a VALUE (\"\" for the empty text)"},
        // More frames than an int holds would play none, and the next expect would pass.
        {"wait 40000000", "line 1: wait: S must be at most 16666666 seconds"},
        {"wait 16666667", "line 1: wait: S must be at most 16666666 seconds"},
    };
    for (const Case& c : cases) {
        ParsedScript s = parse_script(c.text);
        EXPECT_EQ(s.error, c.error) << c.text;
        // The row with "wait 1" ahead of a bad line matters here: its first command was good and
        // must be dropped too.
        EXPECT_TRUE(s.commands.empty()) << c.text << ": a bad script plays nothing";
    }
}

TEST(ScriptParser, AByteOrderMarkIsSkipped) {
    // The three bytes are the UTF-8 mark some editors put at the start of a file; left in place
    // they would become part of the first command's name. The last hex escape ends at the w only
    // because w is no hex digit, so a command starting with a to f would need a split literal.
    ParsedScript s = parse_script("\xEF\xBB\xBFwait 1\nexpect-scene 0\n");
    EXPECT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].op, ScriptOp::wait);
    EXPECT_EQ(s.commands[0].number, 1.0);
}

// A runaway line is refused and never echoed whole into the message.
TEST(ScriptParser, LongLinesAreRefusedAndLongWordsAreCutInMessages) {
    // 10 << 20 is 10485760 characters, far over the limit of 4096 for a line. The limit itself is
    // allowed: "log " takes 4 characters and 4092 more make exactly 4096.
    ParsedScript huge = parse_script("wait 1\nlog " + std::string(10 << 20, 'x'));
    EXPECT_EQ(huge.error, "line 2: longer than 4096 characters; is this a script?");
    EXPECT_TRUE(huge.commands.empty());
    EXPECT_EQ(parse_script("log " + std::string(4092, 'x')).error, "");

    // A quoted word is cut to its first 60 characters and followed by its full length. The
    // leftover words at the end of a line are cut as well, which keeps that message under 200
    // characters.
    ParsedScript word = parse_script(std::string(3000, 'j'));
    EXPECT_EQ(word.error,
              "line 1: unknown command \"" + std::string(60, 'j') + "...\" (3000 characters)");
    ParsedScript tail = parse_script("tap A " + std::string(2000, 'b'));
    EXPECT_LT(tail.error.size(), 200u) << tail.error;
}

TEST(ScriptParser, ReportsTheLineNumberOfTheFirstBadLine) {
    ParsedScript s = parse_script("wait 1\nfly\nwalk");
    EXPECT_EQ(s.error_line, 2);
}

}  // namespace
}  // namespace lq
