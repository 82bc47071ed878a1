# The editing keys of a one-line box in the cheat console and in the name entry: Ctrl+A selects
# the whole text, Ctrl+Backspace takes the word before the caret, Shift+Home and Shift+End select
# to either end, and typing or Backspace or Delete takes the selection. The name keeps its cap of
# ten characters however it is edited.
tick 30
click 400 150
tick 30
expect CurScreen == 1
type "`"
expect Form3.Visible == 1
type "tempo low"
# Ctrl+A types no "a": it selects, and the next character replaces the whole text.
key ctrl+a
expect Form3.Edit1.Text == "tempo low"
type "hopz"
expect Form3.Edit1.Text == "hopz"
type " extra words"
key ctrl+backspace
expect Form3.Edit1.Text == "hopz extra "
key ctrl+backspace
expect Form3.Edit1.Text == "hopz "
# Shift+Home from the end selects all of it; Delete takes it.
key shift+home
key delete
expect Form3.Edit1.Text == ""
type "zzzhopz"
key home
key right
key right
key right
key shift+home
key backspace
expect Form3.Edit1.Text == "hopz"
# Not confirmed: a text no code matches is, and the game stays uncheated for its record.
key ctrl+a
type "no code"
key enter
tick
expect CheatMode == 0
expect Cheated == 0
# The name entry: an empty table, so any result earns a place.
set Hits 40
set Misses 0
set NextScreen 15
tick
tick
expect Form1.Visible == 1
type "Вася Пупкин"
expect Form1.Edit1.Text == "Вася Пупки"
key home
key right
key right
key right
key right
key shift+end
type "!"
expect Form1.Edit1.Text == "Вася!"
key ctrl+a
type "Петя"
key ctrl+backspace
expect Form1.Edit1.Text == ""
type "Вика"
key enter
expect Form1.Visible == 0
expect RecordNames[1] == "Вика"
