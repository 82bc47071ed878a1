# The greeting box runs frames behind it; the promotional codes open the quit question with the
# teaser; "bail" ends the program once the frame is done.
tick 30
click 400 150
tick 30
type "`"
type "howdy"
key enter
tick
expect MessageBox.Visible == 1
expect MessageBox.Text == "Hello, world!"
expect CheatPending == 0
tick 3
expect MessageBox.Count == 1
key enter
expect MessageBox.Visible == 0
type "`"
type "Howdy"
key enter
tick
# A letter in the other case matches nothing: the greeting again, as the last accepted code.
expect MessageBox.Count == 2
key enter
type "`"
type "trailer"
key enter
tick 2
expect CheatMode == 16
expect CurScreen == 2
tick 30
type "`"
expect Form3.Visible == 0
click 550 60
tick 30
expect CurScreen == 1
type "`"
type "bail"
key enter
tick
expect Program.Ended == 1
