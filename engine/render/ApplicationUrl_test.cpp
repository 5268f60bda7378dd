/*
 * Runs a table of links through Application::OpenURL with an opener that records them, then resets
 * the process state to reach the path that has neither opener nor window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

TEST(OpenUrlTest, OnlyWebAndMailLinksReachTheOpener) {
  std::vector<std::string> opened;
  // The lambda refers to the local vector; the reset further down drops the opener before that
  // vector goes away.
  Application::SetUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  LogCapture log;
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/help?a=1", true}, {"HTTP://example.org", true},  {"mailto:help@example.org", true},
      {"file:///etc/passwd", false},          {"javascript:alert(1)", false}, {"; rm -rf /", false},
      {"https://example.org/\nx", false},     {"", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(Application::OpenURL(url), allowed) << url;
  // Comparing the whole list shows that refused links did not reach the opener and that accepted
  // ones arrive unchanged, capitals included.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/help?a=1", "HTTP://example.org", "mailto:help@example.org"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL refused: file:///etc/passwd"));
  // Without an opener and without a window nothing is launched.
  ResetProcessState();
  EXPECT_FALSE(Application::OpenURL("https://example.org"));
  EXPECT_TRUE(log.Contains("OpenURL (no window): https://example.org"));
}

}  // namespace
}  // namespace engine
