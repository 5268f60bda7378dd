#include "tools/content/CspellTrie.h"

#include <cstdint>
#include <functional>

#include <zlib.h>

namespace CspellTrie {

namespace {

struct Node {
  bool word = false;
  std::vector<std::pair<std::string, int>> children;  // UTF-8 character, node index
};

// The next UTF-8 character of text at i (one to four bytes), advancing i.
std::string_view NextChar(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  n = std::min(n, text.size() - i);
  const std::string_view c = text.substr(i, n);
  i += n;
  return c;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::string Inflate(std::string_view bytes) {
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x1F || static_cast<unsigned char>(bytes[1]) != 0x8B)
    return std::string(bytes);
  z_stream z{};
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) throw std::runtime_error("cannot start inflating");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char buffer[1 << 16];
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      inflateEnd(&z);
      throw std::runtime_error("damaged compressed data");
    }
    if (status == Z_OK && z.avail_out == sizeof buffer && z.avail_in == 0) {
      inflateEnd(&z);
      throw std::runtime_error("compressed data ends early");
    }
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  return out;
}

std::vector<std::string> Words(std::string_view text, std::size_t maxLetters) {
  const std::size_t data = text.find("__DATA__");
  if (text.substr(0, 200).find("TrieXv3") == std::string_view::npos || data == std::string_view::npos)
    throw std::runtime_error("not a word trie of the expected form");
  int base = 10;
  if (const std::size_t b = text.find("base="); b != std::string_view::npos && b < data) {
    base = 0;
    for (std::size_t i = b + 5; i < data && text[i] >= '0' && text[i] <= '9'; ++i) base = base * 10 + (text[i] - '0');
    if (base < 2 || base > 36) throw std::runtime_error("the trie's number base is out of range");
  }

  std::vector<Node> nodes(1);     // every node, the root first
  std::vector<int> kept{0};       // the nodes references count, in the order they were opened
  std::vector<int> path{0};       // the root and the nodes opened below it
  auto back = [&](int n) {
    for (; n > 0 && path.size() > 1; --n) path.pop_back();
  };
  auto open = [&](std::string c) {
    const int id = static_cast<int>(nodes.size());
    nodes.emplace_back();
    nodes[static_cast<std::size_t>(path.back())].children.emplace_back(std::move(c), id);
    path.push_back(id);
    kept.push_back(id);
  };
  bool backing = false;  // after "$" or "<", digits count steps back
  std::size_t i = text.find('\n', data);
  i = i == std::string_view::npos ? text.size() : i + 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    if (backing && c >= '2' && c <= '9') {
      back(c - '1');
      ++i;
      continue;
    }
    backing = false;
    if (c == '$') {
      const int id = path.back();
      Node& node = nodes[static_cast<std::size_t>(id)];
      node.word = true;
      // A word end without children is no node of its own for the references.
      if (node.children.empty() && kept.back() == id) kept.pop_back();
      back(1);
      backing = true;
      ++i;
    } else if (c == '<') {
      back(1);
      backing = true;
      ++i;
    } else if (c == '#') {
      const std::size_t end = text.find(';', i);
      if (end == std::string_view::npos || path.size() < 2) throw std::runtime_error("a reference without its end");
      long ref = 0;
      for (std::size_t k = i + 1; k < end; ++k) {
        const int d = DigitValue(text[k]);
        if (d >= base) throw std::runtime_error("a reference is not a number");
        ref = ref * base + d;
        if (ref > static_cast<long>(kept.size())) break;
      }
      // The node just opened becomes the referred one.
      const int opened = path.back();
      if (kept.back() == opened) kept.pop_back();
      if (ref < 0 || ref >= static_cast<long>(kept.size())) throw std::runtime_error("a reference to a missing node");
      const int target = kept[static_cast<std::size_t>(ref)];
      path.pop_back();
      nodes[static_cast<std::size_t>(path.back())].children.back().second = target;
      path.push_back(target);
      i = end + 1;
    } else {
      if (c == '\\') {
        ++i;
        if (i >= text.size()) break;
      }
      open(std::string(NextChar(text, i)));
    }
  }

  // The words: every path from the root to a word's end, no longer than maxLetters characters. A
  // referred node is reached along several paths, and gives its words to each.
  std::vector<std::string> words;
  std::string word;
  std::function<void(int, std::size_t)> walk = [&](int id, std::size_t depth) {
    const Node& node = nodes[static_cast<std::size_t>(id)];
    if (node.word && depth > 0) words.push_back(word);
    if (depth == maxLetters) return;
    for (const auto& [letter, child] : node.children) {
      const std::size_t before = word.size();
      word += letter;
      walk(child, depth + 1);
      word.resize(before);
    }
  };
  walk(0, 0);
  return words;
}

}  // namespace CspellTrie
