#include "platform/auth/AccountStore.h"

#include "engine/core/SafeJson.h"

#include "platform/auth/AuthError.h"
#include "platform/core/Crypto.h"
#include "platform/core/FileUtil.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

json EmptyBook() { return json{{"users", json::object()}, {"emails", json::object()}, {"providers", json::object()}}; }

AccountRecord RecordOf(const std::string& userId, const json& user) {
  return AccountRecord{userId, user.value("displayName", std::string()), user.value("email", std::string()),
                       user.value("providerId", std::string()), user.value("anonymous", false)};
}

std::string NewUserId(const json& book) {
  while (true) {
    std::string id = crypto::RandomAlphanumeric(28);
    if (!book["users"].contains(id)) return id;
  }
}

std::string NormalisedEmail(const std::string& email) {
  std::string out;
  for (char c : email) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  auto at = out.find('@');
  bool valid = at != std::string::npos && at > 0 && at + 1 < out.size() && out.find('@', at + 1) == std::string::npos &&
               std::none_of(out.begin(), out.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)); });
  if (!valid) throw AuthError(AuthErrorCode::InvalidEmail, "The email address is badly formatted.");
  return out;
}

}  // namespace

AccountStore::AccountStore(fs::path serverDir, int passwordHashIterations)
    : file_(serverDir / "accounts.json"), lock_(serverDir / "accounts.lock"), iterations_(passwordHashIterations) {}

template <typename F>
auto AccountStore::Update(F&& change) {
  files::FileLock lock(lock_);
  json book = EmptyBook();
  if (auto text = files::ReadFile(file_)) {
    json parsed = engine::SafeJson::TryParse(*text);
    if (!parsed.is_object()) throw AuthError(AuthErrorCode::Unavailable, "The account store is damaged.");
    book = std::move(parsed);
    for (const char* part : {"users", "emails", "providers"}) {
      if (!book.contains(part) || !book[part].is_object()) book[part] = json::object();
    }
  }
  bool changed = false;
  auto result = change(book, changed);
  if (changed) files::WriteFileAtomically(file_, book.dump(), /*privateFile=*/true);
  return result;
}

AccountRecord AccountStore::CreateAnonymous() {
  return Update([](json& book, bool& changed) {
    std::string id = NewUserId(book);
    book["users"][id] = {{"anonymous", true}, {"providerId", "anonymous"}};
    changed = true;
    return RecordOf(id, book["users"][id]);
  });
}

AccountRecord AccountStore::CreateWithEmail(const std::string& email, const std::string& password) {
  const std::string address = NormalisedEmail(email);
  if (password.size() < 6) {
    throw AuthError(AuthErrorCode::WeakPassword, "The given password is invalid. Password should be at least 6 characters.");
  }
  const int iterations = iterations_;
  return Update([&](json& book, bool& changed) {
    if (book["emails"].contains(address)) {
      throw AuthError(AuthErrorCode::EmailAlreadyInUse, "The email address is already in use by another account.");
    }
    auto salt = crypto::RandomBytes(16);
    auto hash = crypto::Pbkdf2Sha256(password, salt, iterations);
    std::string id = NewUserId(book);
    book["users"][id] = {{"anonymous", false}, {"providerId", "password"}, {"email", address}};
    book["emails"][address] = {
        {"userId", id}, {"salt", crypto::ToHex(salt)}, {"hash", crypto::ToHex(hash)}, {"iterations", iterations}};
    changed = true;
    return RecordOf(id, book["users"][id]);
  });
}

AccountRecord AccountStore::SignInWithEmail(const std::string& email, const std::string& password) {
  const AuthError wrong(AuthErrorCode::InvalidLogin, "The email address or the password is wrong.");
  std::string address;
  try {
    address = NormalisedEmail(email);
  } catch (const AuthError&) {
    throw wrong;
  }
  return Update([&](json& book, bool&) {
    auto login = book["emails"].find(address);
    if (login == book["emails"].end()) throw wrong;
    try {
      auto salt = crypto::FromHex(login->at("salt").get<std::string>());
      auto hash = crypto::Pbkdf2Sha256(password, salt, login->at("iterations").get<int>());
      if (!crypto::ConstantTimeEquals(crypto::ToHex(hash), login->at("hash").get<std::string>())) throw wrong;
      std::string id = login->at("userId").get<std::string>();
      return RecordOf(id, book["users"].at(id));
    } catch (const json::exception&) {
      throw wrong;
    }
  });
}

AccountRecord AccountStore::SignInWithProvider(const ProviderIdentity& identity) {
  const std::string key = identity.provider + "/" + identity.subject;
  return Update([&](json& book, bool& changed) {
    auto known = book["providers"].find(key);
    std::string id;
    if (known != book["providers"].end() && known->is_string() && book["users"].contains(known->get<std::string>())) {
      id = known->get<std::string>();
    } else {
      id = NewUserId(book);
      book["providers"][key] = id;
      book["users"][id] = {{"anonymous", false}, {"providerId", identity.provider}};
      changed = true;
    }
    json& user = book["users"][id];
    if (user.value("displayName", std::string()) != identity.displayName ||
        user.value("email", std::string()) != identity.email) {
      user["displayName"] = identity.displayName;
      user["email"] = identity.email;
      changed = true;
    }
    return RecordOf(id, user);
  });
}

std::optional<AccountRecord> AccountStore::Find(const std::string& userId) {
  return Update([&](json& book, bool&) -> std::optional<AccountRecord> {
    auto it = book["users"].find(userId);
    if (it == book["users"].end()) return std::nullopt;
    return RecordOf(userId, *it);
  });
}

}  // namespace platform
