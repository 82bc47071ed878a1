#pragma once
// The names a script reads and writes: every game-state variable (`Hits`, `MenuSlide[3]`,
// `RecordNames[1]`) and the component values written `Component.Property`.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace zumbra::script {

// A number (whole, or with a fraction for sprite positions) or a text.
using Value = std::variant<int64_t, double, std::string>;

struct UnknownName : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A name a script reads, with how to read it and, where a script may write it, how to write it.
struct Field {
  std::string name;
  std::function<Value()> get;
  std::function<void(const std::string&)> set;  // empty: read-only
};

class Names {
 public:
  Names(Program& program, HeadlessBackend& backend);

  Value Get(const std::string& name) const;
  // Throws UnknownName, or std::invalid_argument for a value of the wrong kind.
  void Set(const std::string& name, const std::string& value);
  // Every game-state variable as one JSON object on one line.
  std::string DumpState() const;

 private:
  std::vector<Field> ComponentFields();

  Program& program_;
  HeadlessBackend& backend_;
  std::shared_ptr<int64_t> displayCreations_ = std::make_shared<int64_t>(0);
  Subscription displayWatch_;
  bool refuseFullScreen_ = false;  // as last handed to the backend
  std::vector<Field> state_;       // the game state, in the dump's order
  std::vector<Field> components_;
};

std::string ToText(const Value& value);

// Every game-state variable as one JSON object on one line: what `dump` prints.
std::string DumpGameState();

// Where two dumps first differ, as "Hits: 12 recorded, 11 now" (an array's slot named as
// RecordScores[4]); empty when they are the same.
std::string FirstDifference(const std::string& recorded, const std::string& now);

}  // namespace zumbra::script
