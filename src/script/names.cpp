/*
 * Lets a script read and write the running program's values by name, and turns the game state into
 * JSON text that can be compared with an earlier dump. Two tables, one over the global Game and
 * one over the program's components, pair each name with closures that reach the live variable.
 * Get and Set search them in that order before they parse a prefixed name, such as a sprite's. The
 * dump walks the first table and FirstDifference walks two dumps in step, so that table's names
 * and order are part of the dump's format. A name that cannot be resolved throws UnknownName, a
 * bad value std::invalid_argument.
 */
#include "script/names.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "loop/game_state.h"
#include "script/script.h"

namespace zumbra::script {
namespace {

// One game-state variable: how to read it and how to write it.

int64_t ParseNumber(const std::string& text) {
  int64_t v = 0;
  if (!ParseWhole(text, v)) throw std::invalid_argument("not a number: " + text);
  return v;
}

// A number that fits a variable of type T; a value that does not is the script's error, never
// stored cut down to fit.
template <class T>
T ParseFitting(const std::string& name, const std::string& text) {
  const int64_t v = ParseNumber(text);
  // The check comes before the cast because the cast alone would wrap: 200 for an int8_t would
  // become -56. std::in_range takes integer types other than bool and the character types, so a
  // variable of one of those does not compile here.
  if (!std::in_range<T>(v))
    throw std::invalid_argument(name + " takes " + std::to_string(std::numeric_limits<T>::min() + 0) + " to " +
                                std::to_string(std::numeric_limits<T>::max() + 0) + ", not " + text);
  return static_cast<T>(v);
}

// Both closures hold a reference to the variable, not its value, so a field stays current but must
// not outlive what it refers to. The name is copied into the setter for its error message.
template <class T>
Field Scalar(const std::string& name, T& ref) {
  return {name, [&ref] { return Value(static_cast<int64_t>(ref)); },
          [&ref, name](const std::string& v) { ref = ParseFitting<T>(name, v); }};
}

Field Text(const std::string& name, std::string& ref) {
  return {name, [&ref] { return Value(ref); }, [&ref](const std::string& v) { ref = v; }};
}

// The variables in the order the dump lists them; arrays as NAME[I] for each slot.
std::vector<Field> StateFields() {
  // These closures refer to Game itself, so a table built once goes on reading live values. The
  // slots of one array must stay next to each other and start at 1: the dump opens a new JSON
  // array whenever the base name changes, and DumpValues numbers the slots again by counting from
  // 1.
  GameState& g = Game;
  std::vector<Field> f = {
      Scalar("CurScreen", g.CurScreen),   Scalar("NextScreen", g.NextScreen), Scalar("FadeLevel", g.FadeLevel),
      Scalar("FadeRising", g.FadeRising), Scalar("MouseX", g.MouseX),         Scalar("MouseY", g.MouseY),
      Scalar("HoverItem", g.HoverItem),   Scalar("ClickItem", g.ClickItem),
  };
  for (int i = 1; i <= 5; ++i) f.push_back(Scalar("MenuSlide[" + std::to_string(i) + "]", g.MenuSlide[i]));
  for (const Field& x : {Scalar("BackHover", g.BackHover),
                         Scalar("BackSlide", g.BackSlide),
                         Scalar("YesNoHover", g.YesNoHover),
                         Scalar("YesLift", g.YesLift),
                         Scalar("NoLift", g.NoLift),
                         Scalar("CheatPending", g.CheatPending),
                         Scalar("CheatMode", g.CheatMode),
                         Scalar("Cheated", g.Cheated),
                         Scalar("Level", g.Level),
                         Scalar("PrevLevel", g.PrevLevel),
                         Scalar("LevelChanged", g.LevelChanged),
                         Scalar("Hits", g.Hits),
                         Scalar("Misses", g.Misses),
                         Scalar("Escaped", g.Escaped),
                         Scalar("WaveSize", g.WaveSize),
                         Scalar("WaveDone", g.WaveDone),
                         Scalar("DirCount", g.DirCount),
                         Scalar("KindCount", g.KindCount),
                         Scalar("StartWave", g.StartWave),
                         Scalar("ModeSwitchArmed", g.ModeSwitchArmed),
                         Scalar("WasWindowed", g.WasWindowed),
                         Scalar("AssetsLoaded", g.AssetsLoaded),
                         Scalar("MusicOn", g.MusicOn)})
    f.push_back(x);
  // Slot 11 is listed as well, although the records file holds slots 1 to 10, so a result being
  // inserted shows in the dump too.
  for (int i = 1; i <= 11; ++i) f.push_back(Text("RecordNames[" + std::to_string(i) + "]", g.RecordNames[i]));
  // The name is chosen by comparing addresses, and the last branch takes whatever is left: another
  // array added to this list without a branch of its own would be listed as a second RecordSpareB.
  for (auto* array : {&g.RecordScores, &g.RecordSpareA, &g.RecordSpareB}) {
    const char* base = array == &g.RecordScores   ? "RecordScores"
                       : array == &g.RecordSpareA ? "RecordSpareA"
                                                  : "RecordSpareB";
    for (int i = 1; i <= 11; ++i) f.push_back(Scalar(std::string(base) + "[" + std::to_string(i) + "]", (*array)[i]));
  }
  for (const Field& x : {Scalar("DebugX", g.DebugX), Scalar("DebugY", g.DebugY), Scalar("DebugDir", g.DebugDir)})
    f.push_back(x);
  return f;
}

// The first field of that name wins. The pointer leads into the given vector, so it is good only
// while that vector lives and is not changed; null means there is no such name.
const Field* FindField(const std::vector<Field>& fields, const std::string& name) {
  for (const Field& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

std::string JsonText(const std::string& s) {
  std::string out = "\"";
  // The bytes are taken as unsigned because UTF-8 names hold bytes above 0x7F. As a signed char
  // those would be negative, pass the test for less than 0x20 and be written as control
  // characters.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

const char* MusicStateName(HeadlessBackend::MusicState s) {
  switch (s) {
    case HeadlessBackend::MusicState::None: return "none";
    case HeadlessBackend::MusicState::Open: return "open";
    case HeadlessBackend::MusicState::Playing: return "playing";
    case HeadlessBackend::MusicState::Stopped: return "stopped";
  }
  // Reached only by a value outside the enumerators. The switch has no default, which lets a
  // compiler warn when a new state is not handled.
  return "none";
}

// Truth values reach a script as the whole numbers 1 and 0, so they print and compare like any
// other number.
int64_t Flag(bool b) { return b ? 1 : 0; }

const char* BorderStyleName(TBorderStyle style) {
  switch (style) {
    case TBorderStyle::bsNone: return "bsNone";
    case TBorderStyle::bsSingle: return "bsSingle";
    case TBorderStyle::bsDialog: return "bsDialog";
  }
  return "bsNone";
}

// The main window as the window system was last told to show it.
Value BackendWindowValue(const HeadlessBackend& backend, NativeWindow window, const std::string& name) {
  // The window is looked up on each read, since it may not exist yet. That is checked before the
  // name, so even a misspelt Backend name reports the unopened window first.
  const HeadlessBackend::Window* w = backend.FindWindow(window);
  if (!w) throw std::invalid_argument("the main window has not been opened");
  const WindowConfig& c = w->config;
  if (name == "Backend.FullScreen") return Flag(c.fullScreen);
  if (name == "Backend.ClientWidth") return int64_t{c.clientWidth};
  if (name == "Backend.ClientHeight") return int64_t{c.clientHeight};
  if (name == "Backend.Bordered") return Flag(c.bordered);
  if (name == "Backend.Centred") return Flag(c.centred);
  if (name == "Backend.Visible") return Flag(c.visible);
  throw UnknownName("unknown name '" + name + "'");
}

// "Sprite[I].Field": the I-th sprite in creation order, from 0, and the field's name.
TSprite& SpriteOf(TSpriteEngine& engine, const std::string& rest, const std::string& whole, std::string& field) {
  // For "Sprite[12].X" the closing "]." is at 9, the number is the two characters from 7, and the
  // field starts at 11. The prefix itself holds no "].", so once both tests pass close is at least
  // 7 and the length close - 7 cannot wrap.
  const size_t close = rest.find("].");
  int64_t index = -1;
  if (rest.rfind("Sprite[", 0) != 0 || close == std::string::npos) throw UnknownName("unknown name '" + whole + "'");
  const std::string number = rest.substr(7, close - 7);
  if (!ParseWhole(number, index) || index < 0) throw UnknownName("unknown name '" + whole + "'");
  // A well-formed index beyond the last sprite is an error of its own kind, not an unknown name:
  // the same name can be right at another moment, when more sprites exist.
  if (static_cast<size_t>(index) >= engine.Count())
    throw std::invalid_argument("there is no sprite " + number + " (" + std::to_string(engine.Count()) + " live)");
  field = rest.substr(close + 2);
  return engine.At(static_cast<size_t>(index));
}

// ImageList.<key>.Width, .Height, .Transparent or .TransparentColor of a picture-list item.
Value PictureValue(TDXImageList& list, const std::string& whole) {
  const std::string rest = whole.substr(10);
  // The last dot separates the property, so a picture's key may hold dots itself:
  // "ImageList.a.b.Width" asks for the Width of "a.b". The 10 above is the length of "ImageList.".
  const size_t dot = rest.rfind('.');
  if (dot == std::string::npos) throw UnknownName("unknown name '" + whole + "'");
  TPictureCollectionItem* item = nullptr;
  try {
    item = &list.FindPicture(rest.substr(0, dot));
  } catch (const std::exception&) {
    // The list's own exception is turned into UnknownName, so that a wrong key is reported like
    // other unknown names, with the whole name the script used.
    throw UnknownName("unknown picture in '" + whole + "'");
  }
  const std::string property = rest.substr(dot + 1);
  if (property == "Width") return int64_t{PictureWidth(*item)};
  if (property == "Height") return int64_t{PictureHeight(*item)};
  if (property == "Transparent") return Flag(item->Transparent);
  if (property == "TransparentColor") return int64_t{item->TransparentColor()};
  throw UnknownName("unknown name '" + whole + "'");
}

// LiveCount, DrawnCount, Count.<class> and Sprite[I].<field> of the sprite engine.
Value SpriteValue(TSpriteEngine& engine, const std::string& rest, const std::string& whole) {
  if (rest == "LiveCount") return int64_t{engine.LiveCount()};
  if (rest == "DrawnCount") return int64_t{engine.DrawnCount()};
  if (rest.rfind("Count.", 0) == 0) {
    const std::string cls = rest.substr(6);
    int64_t n = 0;
    // Each match adds 1. The class name has to be equal, so sprites of a derived class with a name
    // of its own are not counted under their base, and a class nobody has gives 0 rather than an
    // error.
    for (size_t i = 0; i < engine.Count(); ++i) n += cls == engine.At(i).ClassName();
    return n;
  }
  std::string field;
  TSprite& sprite = SpriteOf(engine, rest, whole, field);
  if (field == "Class") return std::string(sprite.ClassName());
  if (field == "Picture") {
    // The key of the picture shown, as the picture list names it; empty for none.
    const auto* image = dynamic_cast<const TImageSprite*>(&sprite);
    // Only image sprites have a picture. For another kind of sprite the field is unknown, which
    // keeps that case apart from an image sprite that shows none.
    if (!image) throw UnknownName("unknown sprite field '" + whole + "'");
    return image->Picture ? image->Picture->Name : std::string();
  }
  double v = 0;
  if (!sprite.Field(field, v)) throw UnknownName("unknown sprite field '" + whole + "'");
  // A whole number reads as one; anything a 64-bit whole number cannot hold (a huge value, an
  // infinity, not a number) stays a real number.
  if (std::isfinite(v) && std::abs(v) < 0x1p63 && v == std::trunc(v)) return static_cast<int64_t>(v);
  // What gets here has a fraction or is out of range: 2.5 stays 2.5, while 3.0 has left above as
  // 3. The limit excludes 2 to the 63rd itself, because int64_t ends one below it and the cast
  // would be undefined.
  return v;
}

}  // namespace

// ComponentFields runs while the object is still being built and uses program_, backend_ and
// displayCreations_. Members are initialised in the order of their declaration, so these three
// have to be declared before components_. One component field also captures this, so its closures
// would still point at the old object if a Names were copied or moved.
Names::Names(Program& program, HeadlessBackend& backend)
    : program_(program), backend_(backend), state_(StateFields()), components_(ComponentFields()) {
  // Every creation of the display, from the program's start on.
  displayWatch_ = program.Main->DXDraw.SurfaceListeners.Subscribe([count = displayCreations_](bool up) {
    // The listener shares its counter with the field DXDraw.Initializations. Only the surface
    // coming up counts; its going down is passed over.
    if (up) ++*count;
  });
}

std::string ToText(const Value& value) {
  if (const auto* n = std::get_if<int64_t>(&value)) return std::to_string(*n);
  if (const auto* d = std::get_if<double>(&value)) {
    char buf[32];
    // Ten significant digits hide the last bits of a double: 0.1 prints as 0.1 and a third as
    // 0.3333333333. The longest such text, with sign and exponent, is well under 32 bytes.
    std::snprintf(buf, sizeof buf, "%.10g", *d);
    return buf;
  }
  return std::get<std::string>(value);
}

// Every component value a script reads, and writes where it may (a field without `set` is
// read-only). Names with a prefix of their own (Backend., ImageList., DXSpriteEngine.) are read
// elsewhere.
std::vector<Field> Names::ComponentFields() {
  // The main form is bound here once, so the fields keep to the form that exists when the table is
  // built. The other forms are reached through program at each read.
  TMainForm& main = *program_.Main;
  Program& program = program_;
  HeadlessBackend& backend = backend_;
  auto read = [](std::string name, std::function<Value()> get) { return Field{std::move(name), std::move(get), {}}; };
  return {
      read("Program.Ended", [&program] { return Flag(program.App.Terminated()); }),
      read("Program.ExitCode", [&program] { return int64_t{program.App.ExitCode()}; }),
      {"DXTimer.Interval", [&main] { return int64_t{main.DXTimer.Interval()}; },
       [&main](const std::string& v) { main.DXTimer.SetInterval(ParseFitting<int>("DXTimer.Interval", v)); }},
      {"DXTimer.Enabled", [&main] { return Flag(main.DXTimer.Enabled()); },
       [&main](const std::string& v) { main.DXTimer.SetEnabled(ParseNumber(v) != 0); }},
      read("DXTimer.MeasuredFrameRate", [&main] { return int64_t{main.DXTimer.MeasuredFrameRate()}; }),
      read("DXTimer.LagCount", [&main] { return int64_t{main.DXTimer.LastLagCount()}; }),
      read("DXTimer.Ticks", [&main] { return static_cast<int64_t>(main.DXTimer.TickCount()); }),
      read("DXDraw.FullScreen", [&main] { return Flag(main.DXDraw.FullScreen()); }),
      read("DXDraw.SurfaceWidth", [&main] { return int64_t{main.DXDraw.SurfaceWidth()}; }),
      read("DXDraw.SurfaceHeight", [&main] { return int64_t{main.DXDraw.SurfaceHeight()}; }),
      read("DXDraw.Initialized", [&main] { return Flag(main.DXDraw.Initialized()); }),
      read("DXDraw.Initializations", [count = displayCreations_] { return *count; }),
      read("DXDraw.Display.Width", [&main] { return int64_t{main.DXDraw.Display.Width}; }),
      read("DXDraw.Display.Height", [&main] { return int64_t{main.DXDraw.Display.Height}; }),
      read("DXDraw.Display.BitCount", [&main] { return int64_t{main.DXDraw.Display.BitCount}; }),
      read("DXDraw.Cursor", [&main] { return int64_t{main.DXDraw.Cursor()}; }),
      read("MainForm.BorderStyle", [&main] { return std::string(BorderStyleName(main.BorderStyle())); }),
      read("MainForm.BorderIcons", [&main] { return int64_t{main.BorderIcons()}; }),
      read("MainForm.Position",
           [&main] {
             // Two names cover the whole type: any position other than poScreenCenter reads as
             // poDesigned.
             return std::string(main.Position() == TPosition::poScreenCenter ? "poScreenCenter" : "poDesigned");
           }),
      {"Backend.RefuseFullScreen", [this] { return Flag(refuseFullScreen_); },
       [this](const std::string& v) {
         // The getter answers from this member, not from the backend, so the two must be set
         // together. The text is parsed first: a bad number throws and leaves both as they were.
         refuseFullScreen_ = ParseNumber(v) != 0;
         backend_.RefuseFullScreen(refuseFullScreen_);
       }},
      read("MainForm.Caption", [&main] { return Value(main.Caption()); }),
      read("MainForm.ClientWidth", [&main] { return int64_t{main.ClientWidth()}; }),
      read("MainForm.ClientHeight", [&main] { return int64_t{main.ClientHeight()}; }),
      read("MainForm.Left", [&main] { return int64_t{main.Left()}; }),
      read("MainForm.Top", [&main] { return int64_t{main.Top()}; }),
      Text("MainForm.Label1.Caption", main.Label1.Caption),
      read("Form1.Visible", [&program] { return Flag(program.NameEntry->Visible()); }),
      read("Form1.Label2.Caption", [&program] { return Value(program.NameEntry->Label2.Caption); }),
      read("Form1.Label3.Caption", [&program] { return Value(program.NameEntry->Label3.Caption); }),
      read("Form1.Edit1.Text", [&program] { return Value(program.NameEntry->Edit1.Text()); }),
      read("Form1.NewPlace", [&program] { return int64_t{program.NameEntry->NewPlace}; }),
      read("Form1.NewScore", [&program] { return int64_t{program.NameEntry->NewScore}; }),
      read("Form2.Visible", [&program] { return Flag(program.Loading->Visible()); }),
      read("Form2.Gauge1.Progress", [&program] { return int64_t{program.Loading->Gauge1.Progress()}; }),
      read("Form2.Label2.Caption", [&program] { return Value(program.Loading->Label2.Caption); }),
      read("Form3.Visible", [&program] { return Flag(program.Console->Visible()); }),
      read("Form3.Edit1.Text", [&program] { return Value(program.Console->Edit1.Text()); }),
      read("Sound.snd.Plays", [&main] { return int64_t{main.DXWaveList.FindSound("snd").Plays}; }),
      read("Sound.snd2.Plays", [&main] { return int64_t{main.DXWaveList.FindSound("snd2").Plays}; }),
      read("Effect.eff1.Starts", [&main] { return int64_t{main.DXInput.FindEffect("eff1").Starts}; }),
      read("Music.State", [&backend] { return std::string(MusicStateName(backend.Music())); }),
      read("Music.FileName", [&backend] { return Value(backend.MusicFile()); }),
      read("Music.Plays", [&backend] { return int64_t{backend.MusicPlays()}; }),
      read("MessageBox.Visible", [&program] { return Flag(program.App.MessageBoxVisible()); }),
      read("MessageBox.Text", [&program] { return Value(program.App.MessageBoxText()); }),
      read("MessageBox.Count", [&program] { return int64_t{program.App.MessageBoxCount()}; }),
  };
}

Value Names::Get(const std::string& name) const {
  // The tables come before the prefixes, which matters for Backend.RefuseFullScreen: it is a
  // component field, and BackendWindowValue would turn it down as unknown.
  if (const Field* f = FindField(state_, name)) return f->get();
  if (const Field* f = FindField(components_, name)) return f->get();
  TMainForm& main = *program_.Main;
  if (name.rfind("Backend.", 0) == 0) return BackendWindowValue(backend_, main.Native(), name);
  if (name.rfind("ImageList.", 0) == 0) return PictureValue(main.ImageList, name);
  if (name.rfind("DXSpriteEngine.", 0) == 0) return SpriteValue(main.DXSpriteEngine.Engine, name.substr(15), name);
  throw UnknownName("unknown name '" + name + "'");
}

void Names::Set(const std::string& name, const std::string& value) {
  const Field* f = FindField(state_, name);
  if (!f) f = FindField(components_, name);
  // A field found without a setter does not return here. It falls through to the last line, which
  // is why that error speaks of unknown or read-only names.
  if (f && f->set) return f->set(value);
  if (name.rfind("DXSpriteEngine.Sprite[", 0) == 0) {
    std::string field;
    TSprite& sprite = SpriteOf(program_.Main->DXSpriteEngine.Engine, name.substr(15), name, field);
    double v = 0;
    // A sprite's fields are set from a real number, so v is a double here, while the table's
    // numeric fields go through ParseNumber and take whole numbers. Nothing is written to the
    // sprite unless the text parses.
    if (!ParseWhole(value, v)) throw std::invalid_argument("not a number: " + value);
    if (!sprite.SetField(field, v)) throw UnknownName("unknown sprite field '" + name + "'");
    return;
  }
  throw UnknownName("unknown or read-only name '" + name + "'");
}

std::string DumpGameState() {
  // The table is built afresh from Game, so a dump needs no Names object. Component values are not
  // part of it.
  const std::vector<Field> state = StateFields();
  std::string out = "{";
  std::string lastArray;
  bool first = true;
  // Slots of one array are listed together, as a JSON array.
  auto flushArray = [&] {
    // A non-empty lastArray means that an array is still open. This has to run before any entry
    // that does not continue the array, and once more after the last field, or the closing bracket
    // would be lost.
    if (!lastArray.empty()) out += "]";
    lastArray.clear();
  };
  for (const Field& f : state) {
    const size_t bracket = f.name.find('[');
    // Without a bracket the position is npos, and substr then gives the whole name: "Hits" stays
    // "Hits", while "MenuSlide[3]" becomes "MenuSlide".
    const std::string base = f.name.substr(0, bracket);
    Value v = f.get();
    std::string text = std::holds_alternative<std::string>(v) ? JsonText(std::get<std::string>(v)) : ToText(v);
    if (bracket == std::string::npos) {
      flushArray();
      out += (first ? "" : ",") + JsonText(base) + ":" + text;
    } else if (base == lastArray) {
      out += "," + text;
    } else {
      flushArray();
      // The first slot writes the key and opens the array, and later slots add only a comma and
      // their value. Slots 4 and 7 of an array A followed by B = 2 come out as "A":[4,7],"B":2.
      out += (first ? "" : ",") + JsonText(base) + ":[" + text;
      lastArray = base;
    }
    first = false;
  }
  flushArray();
  return out + "}";
}

std::string Names::DumpState() const { return DumpGameState(); }

namespace {

// Walks a dump's values in order, each named as a script reads it: "Hits" -> "12",
// "RecordNames[2]" -> "\"Аня\"". Texts keep their JSON quoting, so that commas and brackets inside
// them stay theirs. It holds one value at a time, however long the dump.
class DumpValues {
 public:
  // A text that does not start with a brace is placed at its end at once and yields no values. The
  // view does not own the text, which must outlive the walk.
  explicit DumpValues(std::string_view dump) : dump_(dump), i_(dump.empty() || dump[0] != '{' ? dump.size() : 1) {}

  // The next value; false after the last.
  bool Next(std::string& name, std::string_view& value) {
    for (;;) {
      if (inArray_) {
        if (i_ < dump_.size() && dump_[i_] != ']' && dump_[i_] != '}') {
          // The slot is counted up before use, so the first value is slot 1, as in StateFields.
          name = key_ + "[" + std::to_string(++slot_) + "]";
          value = Token();
          if (i_ < dump_.size() && dump_[i_] == ',') ++i_;
          return true;
        }
        inArray_ = false;
        // Steps over the closing bracket, and EndEntry then over the comma behind it. An array
        // without values gives no entry at all.
        ++i_;
        EndEntry();
        continue;
      }
      if (i_ >= dump_.size() || dump_[i_] == '}') return false;
      // Remembers where the entry began, so that EndEntry can tell whether anything was used up.
      before_ = i_;
      std::string_view key = Token();
      // Takes the quotes off the key. Escapes inside it are left as written.
      if (key.size() >= 2) key = key.substr(1, key.size() - 2);
      if (i_ < dump_.size() && dump_[i_] == ':') ++i_;
      if (i_ < dump_.size() && dump_[i_] == '[') {
        ++i_;
        key_ = key;
        slot_ = 0;
        inArray_ = true;
        continue;
      }
      name = key;
      value = Token();
      EndEntry();
      return true;
    }
  }

 private:
  // The JSON text that starts here: a quoted text, or everything up to a comma or a bracket.
  std::string_view Token() {
    i_ = std::min(i_, dump_.size());  // a text cut short may have left it past the end
    const size_t start = i_;
    if (i_ < dump_.size() && dump_[i_] == '"') {
      // A backslash takes the next character with it, so the quote in "a\"b" does not end the
      // text. In a text cut short these steps can carry i_ past the end, which is why the length
      // below is limited again.
      for (++i_; i_ < dump_.size() && dump_[i_] != '"'; ++i_)
        if (dump_[i_] == '\\') ++i_;
      ++i_;
    } else {
      while (i_ < dump_.size() && dump_[i_] != ',' && dump_[i_] != ']' && dump_[i_] != '}') ++i_;
    }
    return dump_.substr(start, std::min(i_, dump_.size()) - start);
  }

  void EndEntry() {
    if (i_ < dump_.size() && dump_[i_] == ',') ++i_;
    // Without this step a dump such as "{]" would hold the walk in place, and Next would return
    // the same empty entry for ever.
    if (i_ == before_) ++i_;  // a stray character of a damaged dump
  }

  std::string_view dump_;
  size_t i_;
  size_t before_ = 0;
  bool inArray_ = false;
  std::string key_;
  int slot_ = 0;
};

}  // namespace

std::string FirstDifference(const std::string& recorded, const std::string& now) {
  // An empty result means the texts are equal byte for byte; every path below returns a message.
  if (recorded == now) return {};
  DumpValues was(recorded), is(now);
  std::string wasName, isName;
  std::string_view wasValue, isValue;
  size_t wasCount = 0, isCount = 0;
  bool wasMore = was.Next(wasName, wasValue), isMore = is.Next(isName, isValue);
  for (; wasMore && isMore; wasMore = was.Next(wasName, wasValue), isMore = is.Next(isName, isValue)) {
    ++wasCount, ++isCount;
    // Names are compared before values, because after a variable is added, removed or moved the
    // values at one position belong to different variables.
    if (wasName != isName) return "the recorded state names " + wasName + " where " + isName.append(" is");
    if (wasValue != isValue)
      return wasName + ": " + std::string(wasValue) + " recorded, " + std::string(isValue) + " now";
  }
  // At most one of the walks still has a value, already fetched but not yet counted, so each loop
  // counts before it moves on. With 3 recorded values and 5 now, the pairs give 3 and 3, and the
  // second loop brings the latter to 5.
  for (; wasMore; wasMore = was.Next(wasName, wasValue)) ++wasCount;
  for (; isMore; isMore = is.Next(isName, isValue)) ++isCount;
  if (wasCount != isCount)
    return "the recorded state has " + std::to_string(wasCount) + " values, this one " + std::to_string(isCount);
  // The texts differ although the names and values found agree, as when something follows the
  // closing brace, or when neither text starts with a brace and both yield no values.
  return "the recorded state is written differently";
}

}  // namespace zumbra::script
