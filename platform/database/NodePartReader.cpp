#include "platform/database/NodePartReader.h"

#include "engine/core/SafeJson.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using json = nlohmann::json;

// SAX events of the whole document; values are built only inside the one at the path.
class PartBuilder {
 public:
  explicit PartBuilder(const DbPath& path) : path_(path) {}

  json Take() { return std::move(result_); }

  bool null() { return Value(json()); }
  bool boolean(bool v) { return Value(json(v)); }
  bool number_integer(json::number_integer_t v) { return Value(json(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Value(json(v)); }
  bool number_float(json::number_float_t v, const json::string_t&) { return Value(json(v)); }
  bool string(json::string_t& v) { return Value(json(std::move(v))); }
  bool binary(json::binary_t& v) { return Value(json::binary(std::move(v))); }

  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(json::string_t& k) {
    if (!building_.empty()) {
      pendingKey_ = std::move(k);
      return true;
    }
    // The containers below this one all lie on the path: this key decides whether this one does.
    const std::size_t level = open_;
    if (matched_ + 1 >= level) matched_ = level <= path_.size() && k == path_[level - 1] ? level : level - 1;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const json::exception& e) { throw std::runtime_error(e.what()); }

 private:
  // Whether a value starting now is the one asked for.
  bool AtTarget() const { return building_.empty() && open_ == path_.size() && matched_ == open_; }

  // Adds a value to the container being built; answers where it went.
  json* Insert(json value) {
    json& parent = *building_.back();
    if (parent.is_object()) return &(parent[pendingKey_] = std::move(value));
    parent.push_back(std::move(value));
    return &parent.back();
  }

  bool Value(json value) {
    if (!building_.empty()) Insert(std::move(value));
    else if (AtTarget()) result_ = std::move(value);  // a later duplicate key wins, as in a whole read
    return true;
  }

  bool Open(json container) {
    // SafeJson's cap: a container may start while fewer than the cap are open.
    if (static_cast<int>(open_) >= engine::SafeJson::kMaxDepth) throw engine::JsonTooDeep();
    if (!building_.empty()) {
      building_.push_back(Insert(std::move(container)));
    } else if (AtTarget()) {
      result_ = std::move(container);
      building_.push_back(&result_);
    }
    ++open_;
    return true;
  }

  bool Close() {
    --open_;
    if (!building_.empty()) building_.pop_back();
    if (matched_ > open_) matched_ = open_;
    return true;
  }

  const DbPath& path_;
  std::size_t open_ = 0;     // containers open
  std::size_t matched_ = 0;  // leading open containers that are objects whose current key is on the path
  std::vector<json*> building_;
  std::string pendingKey_;
  json result_;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Scans a document already checked whole: only the structure is followed, no value is built.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::size_t at() const { return at_; }
  bool Done() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void SkipSpace() {
    while (!Done() && IsSpace(Peek())) ++at_;
  }
  void Expect(char c) {
    SkipSpace();
    if (Done() || Peek() != c) throw std::runtime_error("unexpected structure in a checked document");
    ++at_;
  }
  // A string literal, decoded (escapes are rare in keys, so plain ones are copied as they stand).
  std::string String() {
    Expect('"');
    const std::size_t start = at_;
    bool escaped = false;
    while (!Done() && Peek() != '"') {
      if (Peek() == '\\') {
        escaped = true;
        ++at_;
      }
      ++at_;
    }
    const std::size_t end = at_;
    Expect('"');
    if (!escaped) return std::string(text_.substr(start, end - start));
    return json::parse(text_.substr(start - 1, end - start + 2)).get<std::string>();
  }
  // Steps over one value (strings, and brackets inside them, included).
  void SkipValue() {
    SkipSpace();
    if (Done()) return;
    if (Peek() == '"') {
      String();
      return;
    }
    if (Peek() != '{' && Peek() != '[') {
      while (!Done() && !IsSpace(Peek()) && Peek() != ',' && Peek() != '}' && Peek() != ']') ++at_;
      return;
    }
    int depth = 0;
    do {
      const char c = Peek();
      if (c == '"') {
        String();
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      else if (c == '}' || c == ']') --depth;
      ++at_;
    } while (depth > 0 && !Done());
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// SAX events that build nothing and only count nesting: the whole-document check.
struct Checker {
  int open = 0;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool key(json::string_t&) { return true; }
  bool start_object(std::size_t) { return Open(); }
  bool start_array(std::size_t) { return Open(); }
  bool end_object() { return --open, true; }
  bool end_array() { return --open, true; }
  bool parse_error(std::size_t, const std::string&, const json::exception& e) { throw std::runtime_error(e.what()); }
  bool Open() {
    if (open >= engine::SafeJson::kMaxDepth) throw engine::JsonTooDeep();
    ++open;
    return true;
  }
};

}  // namespace

std::map<std::string, NodePartReader::Span> NodePartReader::Index(std::string_view text) {
  Checker checker;
  json::sax_parse(text.begin(), text.end(), &checker);
  return Children(text);
}

std::map<std::string, NodePartReader::Span> NodePartReader::Children(std::string_view text) {
  std::map<std::string, Span> spans;
  Scanner scan(text);
  scan.SkipSpace();
  if (scan.Done() || scan.Peek() != '{') return spans;
  scan.Expect('{');
  scan.SkipSpace();
  if (scan.Done() || scan.Peek() == '}') return spans;
  while (true) {
    std::string key = scan.String();
    scan.Expect(':');
    scan.SkipSpace();
    const std::size_t start = scan.at();
    scan.SkipValue();
    spans[std::move(key)] = Span{start, scan.at() - start};
    scan.SkipSpace();
    if (scan.Done() || scan.Peek() != ',') break;
    scan.Expect(',');
  }
  return spans;
}

json NodePartReader::Read(std::string_view text, const DbPath& path) {
  PartBuilder builder(path);
  json::sax_parse(text.begin(), text.end(), &builder);
  return builder.Take();
}

}  // namespace platform
