/*
 * Holds one fixed table from country code to English name and hands out a reference to it, so
 * callers share a single copy.
 */
#include "game/storage/TempClass.h"

// The reference stays valid until static objects are destroyed at exit. The map is const, so
// operator[] is not available to callers: look codes up with find, or with at, which throws for a
// code that has no entry.
const std::map<Countries, std::string>& TempClass::CountryNames() {
  // Built on the first call, and the language makes that initialization thread-safe. Iteration
  // follows the order of the Countries values, not the order of the rows here or of the names. If
  // a code were listed twice, the first entry would stay and the second would be dropped silently.
  static const std::map<Countries, std::string> names = {
      {Countries::AR, "Argentina"},     {Countries::AT, "Austria"},       {Countries::AU, "Australia"},
      {Countries::BE, "Belgium"},       {Countries::BG, "Bulgaria"},      {Countries::BR, "Brazil"},
      {Countries::CA, "Canada"},        {Countries::CH, "Switzerland"},   {Countries::CL, "Chile"},
      {Countries::CO, "Colombia"},      {Countries::CR, "Costa Rica"},    {Countries::CZ, "Czechia"},
      {Countries::DE, "Germany"},       {Countries::DK, "Denmark"},       {Countries::ES, "Spain"},
      {Countries::FI, "Finland"},       {Countries::FR, "France"},        {Countries::GB, "United Kingdom"},
      {Countries::GR, "Greece"},        {Countries::HR, "Croatia"},       {Countries::HU, "Hungary"},
      {Countries::ID, "Indonesia"},     {Countries::IE, "Ireland"},       {Countries::IT, "Italy"},
      {Countries::LT, "Lithuania"},     {Countries::MX, "Mexico"},        {Countries::MY, "Malaysia"},
      {Countries::NL, "Netherlands"},   {Countries::NO, "Norway"},        {Countries::PE, "Peru"},
      {Countries::PL, "Poland"},        {Countries::PR, "Puerto Rico"},   {Countries::PT, "Portugal"},
      {Countries::RO, "Romania"},       {Countries::RS, "Serbia"},        {Countries::RU, "Russia"},
      {Countries::SE, "Sweden"},        {Countries::SG, "Singapore"},     {Countries::SI, "Slovenia"},
      {Countries::SK, "Slovakia"},      {Countries::TR, "Turkey"},        {Countries::UA, "Ukraine"},
      {Countries::US, "USA"},           {Countries::EC, "Ecuador"},       {Countries::AZ, "Azerbaijan"},
      {Countries::CY, "Cyprus"},        {Countries::IQ, "Iraq"},          {Countries::IN, "India"},
      {Countries::BA, "Bosnia & Herz"}, {Countries::MD, "Moldova"},       {Countries::DZ, "Algeria"},
      {Countries::KZ, "Kazakhstan"},    {Countries::MA, "Morocco"},       {Countries::EG, "Egypt"},
  };
  return names;
}
