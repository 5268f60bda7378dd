#pragma once
// Base of the game's A/B tests. Each test gives the installation one small integer, drawn once from
// the remote configuration when the installation is eligible (else the test's default), kept in the
// preference store under "<class name>__ABTEST__value", reported to analytics at that first draw,
// and read by the features that differ between the groups. The stored value is never drawn again
// except by an administrator's re-draw.
//
// Main thread only (the preference store, the remote sheets and the shared generator).
#include <string>

#include "engine/core/DateTime.h"

class ABTest {
 public:
  explicit ABTest(std::string className);
  virtual ~ABTest() = default;
  ABTest(const ABTest&) = default;
  ABTest& operator=(const ABTest&) = default;

  // The value the features read: the stored value (GetValue).
  virtual int Value() const;
  // Eligibility: installations of at least this version, made on or after this date.
  virtual int StartVersion() const { return 0; }
  virtual engine::DateTime StartDate() const { return engine::DateTime::MinValue(); }
  // The value of an ineligible installation.
  virtual int Default() const { return 0; }
  // A multiple-choice test draws one of the '|'-separated pieces of its remote text; an on/off test
  // draws 1 for the remote percentage of installations.
  virtual bool IsMultipleChoice() const { return false; }
  // The remote text of a multiple-choice test when the sheets have none.
  virtual std::string DefaultConfig() const { return "0|1"; }

  bool IsOn() const { return Value() == 1; }
  const std::string& ClassName() const { return className; }
  // The class name without "ABTest".
  std::string TestName() const;
  // The preference-store key of the stored value.
  std::string Key() const;
  bool ShouldTest() const;
  // No value is stored yet.
  bool ShouldInitialize() const;
  bool Started() const { return started; }

  // Draws (eligible) or stores the default (ineligible) unless a value is stored; then the test is
  // started. A failure is logged and still leaves the test started, reading its default.
  void Start();
  // Draws a value, stores it and, unless restarting, reports it.
  void Initialize(bool restart);
  void Restart() { Initialize(true); }
  // The stored value, or Default when none is stored. Throws std::invalid_argument
  // ("<class name> is not started") before Start.
  int GetValue() const;
  // Stores the value and saves the preference store at once.
  void SetValue(int value);

 private:
  int Draw() const;

  std::string className;
  bool started = false;
};
