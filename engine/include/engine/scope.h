#pragma once
#include <memory>

namespace eng {

// Lifetime token. Timers, tweens and listeners bound to a scope never run once the
// scope has ended. Every display object carries one, ended when the object is removed;
// a Scope object gives the same to owners that are not display objects.
struct ScopeState {
  bool alive = true;
};

class ScopeRef {
 public:
  ScopeRef() = default;  // unbound: never ends
  explicit ScopeRef(std::weak_ptr<ScopeState> s) : state_(std::move(s)), bound_(true) {}
  bool alive() const { return !bound_ || (!state_.expired() && state_.lock()->alive); }
  bool bound() const { return bound_; }

 private:
  std::weak_ptr<ScopeState> state_;
  bool bound_ = false;
};

class Scope {
 public:
  Scope() : state_(std::make_shared<ScopeState>()) {}
  ~Scope() { end(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ScopeRef ref() const { return ScopeRef(state_); }
  // Ends the scope: everything bound to it is cancelled. A fresh token starts afterwards.
  void end() { state_->alive = false; }
  void renew() {
    end();
    state_ = std::make_shared<ScopeState>();
  }

 private:
  std::shared_ptr<ScopeState> state_;
};

}  // namespace eng
