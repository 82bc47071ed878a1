// The replay's last check compares a recorded state with the state reached; the recorded one comes
// from a file anyone can edit, so any text must give an answer.
#include <gtest/gtest.h>

#include <string>

#include "script/names.h"

namespace zumbra::script {
namespace {

TEST(FirstDifference, NamesTheFirstValueThatDiffers) {
  const std::string now = "{\"CurScreen\":1,\"Hits\":3,\"RecordNames\":[\"Аня\",\"a,b]\"],\"RecordScores\":[5,6]}";
  struct Case {
    std::string recorded;
    std::string said;
  };
  for (const Case& c : {
           Case{now, ""},
           Case{"{\"CurScreen\":1,\"Hits\":4,\"RecordNames\":[\"Аня\",\"a,b]\"],\"RecordScores\":[5,6]}",
                "Hits: 4 recorded, 3 now"},
           Case{"{\"CurScreen\":1,\"Hits\":3,\"RecordNames\":[\"Аня\",\"a,b]\"],\"RecordScores\":[5,7]}",
                "RecordScores[2]: 7 recorded, 6 now"},
           Case{"{\"CurScreen\":1,\"Hits\":3,\"RecordNames\":[\"Аня\",\"a,c]\"]}", "RecordNames[2]: \"a,c]\" recorded"},
       }) {
    EXPECT_EQ(FirstDifference(c.recorded, now).substr(0, c.said.size()), c.said) << c.recorded;
  }
}

TEST(FirstDifference, ADamagedRecordedStateIsADifferenceNotACrash) {
  const std::string now = DumpGameState();
  for (const std::string& damaged : {std::string(""), std::string("{"), std::string("}"), std::string("{\"a\":\"x\\"),
                                     std::string("{\"a\":[1,2"), std::string("{\"a\":[\"\\"), std::string("]]]:::,,,"),
                                     std::string("{\"a\"\"b\":1}"), std::string("{\"a\\"), std::string(1000, '[')}) {
    EXPECT_NE(FirstDifference(damaged, now), "") << damaged;
  }
}

}  // namespace
}  // namespace zumbra::script
