/*
 * Turns the question file into rows first and into JSON only after the last line, because a
 * record's LevelNo needs the total number of rows. The first malformed line ends the build with an
 * exception that names the file and the line, so no partial list is returned.
 */
#include "tools/content/GrammarBuilder.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

std::optional<GrammarQuestions> GrammarBuilder::Build(Language language, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  struct Row {
    std::string question, correct, wrong;
  };
  std::vector<Row> rows;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // The stream is binary, so a CRLF file leaves '\r' at the line's end. Kept, it would become
    // part of the wrong answer, and an empty line would count as malformed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto a = line.find('\t');
    // With no first tab b is npos as well, so the one test below refuses lines with no tab, one
    // tab or more than two.
    const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos)
      throw std::runtime_error(file.string() + ":" + std::to_string(lineNo) + ": want three tab-separated fields");
    Row row{line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)};
    if (row.question.empty() || row.correct.empty() || row.wrong.empty() || row.correct == row.wrong)
      throw std::runtime_error(file.string() + ":" + std::to_string(lineNo) + ": empty field or equal answers");
    rows.push_back(std::move(row));
  }
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i) {
    // With three rows the first gets QuestionNo 1 and LevelNo 3, the last 3 and 1.
    list.push_back({{"QuestionNo", i + 1},
                    {"LevelNo", count - i},
                    {"Question", rows[i].question},
                    {"CorrectAnswer", rows[i].correct},
                    {"WrongAnswer", rows[i].wrong},
                    {"Language", static_cast<int>(language)}});
  }
  return GrammarQuestions{list.dump(1), rows.size()};
}
