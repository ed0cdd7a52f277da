/*
 * Captures the variable's prior state at construction and reapplies it at destruction, so copying
 * is deleted to keep two objects from restoring the same variable.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vok::test {

// Sets (or, with nullopt, removes) an environment variable and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // Copied into a std::string before setenv or unsetenv runs, since those calls may invalidate
    // the pointer getenv returned.
    if (const char* old = std::getenv(name_.c_str())) previous_ = old;
    if (value)
      ::setenv(name_.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ~ScopedEnv() {
    // An empty previous_ means the variable was absent, so it is removed rather than set to an
    // empty string.
    if (previous_)
      ::setenv(name_.c_str(), previous_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace vok::test
