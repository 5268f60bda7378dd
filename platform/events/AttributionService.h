#pragma once
// The attribution and marketing SDK as the game uses it: a start, a custom user id, custom events
// with an ordered key/value map, purchase records and ad-revenue records. Fire and forget; any thread.
#include <nlohmann/json.hpp>

#include <string>

namespace platform {

struct PurchaseRecord {
  std::string name;       // the game's name of the purchase ("gem_1Purchase")
  std::string productId;  // the store's identifier of the product
  std::string price;  // the store's decimal price as text, so no digit is lost
  std::string currency;
  std::string transactionId;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  bool isRestored = false;  // a purchase the store restored rather than one just made
};

struct AdRevenueRecord {
  std::string monetizationNetwork;  // the ad platform's name
  std::string currency;             // "USD"
  double revenue = 0;
  std::string networkName;
  std::string adType;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start() = 0;
  virtual bool IsStarted() const = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void SendEvent(const std::string& name, nlohmann::ordered_json values) = 0;
  virtual void LogPurchase(const PurchaseRecord& purchase) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& revenue) = 0;
};

}  // namespace platform
