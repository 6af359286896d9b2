#include <gtest/gtest.h>

#include <cerrno>

#include "base/AppError.h"

namespace sibylon {
namespace {

TEST(AppErrorTest, MessagesReadAsTheUserSeesThem) {
  EXPECT_STREQ(CannotOpenFile("/a/b.srml", ENOENT).what(),
               "Cannot open file \"/a/b.srml\". No such file or directory");
  EXPECT_STREQ(CannotCreateFile("/x/y.txt", EACCES).what(),
               "Cannot create file \"/x/y.txt\". Permission denied");
  EXPECT_STREQ(ListIndexOutOfBounds(-1).what(), "List index out of bounds (-1)");
  EXPECT_STREQ(NotAValidInteger("12a").what(), "'12a' is not a valid integer value");
}

// The interface shows a message in its language from its parts: the format it translates, the
// arguments, and the errno whose system text it asks for in that language.
TEST(AppErrorTest, AMessageKeepsItsPartsBesideTheEnglishText) {
  const AppError error = CannotOpenFile("/a/%2 b.srml", ENOENT);
  const ErrorMessage& message = error.Message();
  EXPECT_STREQ(message.Format(), "Cannot open file \"%1\". %2");
  EXPECT_EQ(message.Arguments(), std::vector<std::string>{"/a/%2 b.srml"});
  EXPECT_TRUE(message.HasReason());
  EXPECT_EQ(message.ErrorNumber(), ENOENT);
  // A placeholder inside an argument is not filled in again.
  EXPECT_EQ(message.Text(), "Cannot open file \"/a/%2 b.srml\". No such file or directory");

  EXPECT_FALSE(ListIndexOutOfBounds(4).Message().HasReason());
  EXPECT_EQ(ListIndexOutOfBounds(4).Message().Arguments(), std::vector<std::string>{"4"});
  // A text made elsewhere has no format: it is shown as it is, placeholders and all.
  const AppError plain("100% sure, %1");
  EXPECT_EQ(plain.Message().Format(), nullptr);
  EXPECT_STREQ(plain.what(), "100% sure, %1");
  EXPECT_EQ(MessageOf(std::runtime_error("other")).Text(), "other");
  EXPECT_STREQ(MessageOf(NotAValidInteger("x")).Format(), "'%1' is not a valid integer value");
}

TEST(AppErrorTest, FillInReplacesEachPlaceholderOnce) {
  struct Case {
    const char* format;
    std::vector<std::string> arguments;
    const char* text;
  } cases[] = {
      {"%1 and %2", {"a", "b"}, "a and b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1%1", {"x"}, "xx"},
      {"%1 of %3", {"a"}, "a of %3"},
      {"100% and %", {}, "100% and %"},
      {"%0 %1", {"%2", "never"}, "%0 %2"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillIn(c.format, c.arguments), c.text) << c.format;
}

TEST(AppErrorTest, ErrorBoxAppendsAFullStopAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"List index out of bounds (3)", "List index out of bounds (3)"},
      {"Cannot open file \"a\". No such file or directory",
       "Cannot open file \"a\". No such file or directory."},
      {"Ends with a digit 7", "Ends with a digit 7."},
      {"Already ends.", "Already ends."},
      {"Ends with a comma,", "Ends with a comma,"},
      {"Ends with a slash/", "Ends with a slash/."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace sibylon
