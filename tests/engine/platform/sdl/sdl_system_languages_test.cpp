// The desktop follows the system's language as SDL reads it from the
// environment: LANG first, then the LANGUAGE list, each without its
// encoding, so that a German desktop opens a German game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/language_choice.h"
#include "engine/ui/string_table.h"

namespace lq {
namespace {

// Sets an environment variable for the test's length.
class Setting {
  public:
    Setting(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Setting() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

  private:
    const char* name_;
    std::optional<std::string> was_;
};

TEST(SystemLanguages, AGermanDesktopOpensAGermanGame) {
    Setting lang("LANG", "de_AT.UTF-8");
    Setting language("LANGUAGE", "es:en");
    const std::vector<std::string> system = system_languages();
    ASSERT_GE(system.size(), 2u);
    EXPECT_EQ(system[0], "de_AT");
    EXPECT_EQ(system[1], "es");
    StringTable tables;
    std::string error;
    ASSERT_TRUE(tables.load(std::string(LACQUER_ASSET_DIR) + "/strings", error)) << error;
    std::string chosen;
    EXPECT_EQ(choose_language(tables, "", "", system, chosen), "");
    EXPECT_EQ(chosen, "de");
}

TEST(SystemLanguages, ASystemThatSaysNothingLeavesTheGameInEnglish) {
    Setting lang("LANG", nullptr);
    Setting language("LANGUAGE", nullptr);
    EXPECT_TRUE(system_languages().empty());
}

}  // namespace
}  // namespace lq
