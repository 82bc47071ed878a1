# The console opens with "`" or "~" during play only, stops the game while it is open, and hands
# the code confirmed with Enter to the next tick.
tick 30
type "`"
expect Form3.Visible == 0
click 400 150
tick 30
expect CurScreen == 1
print DXTimer.Ticks
type "`"
expect Form3.Visible == 1
expect DXTimer.Enabled == 0
tick 5
expect Form3.Visible == 1
type "hopz"
expect Form3.Edit1.Text == "hopz"
key enter
expect Form3.Visible == 0
expect DXTimer.Enabled == 1
expect CheatPending == 1
expect MainForm.Label1.Caption == "hopz"
tick
expect CheatPending == 0
expect CheatMode == 4
expect Hits == 100
tick
expect Cheated == 1
# Closing without Enter sends the last confirmed code again; a text that matches nothing
# repeats the last accepted code's effect.
type "~"
expect Form3.Edit1.Text == "hopz"
type "HOPZ"
close
expect Form3.Visible == 0
expect MainForm.Label1.Caption == "hopz"
tick
expect Hits == 200
type "`"
type "nothing at all"
key enter
tick
expect CheatMode == 4
expect Hits == 300
# Slow motion and back.
type "`"
type "tempo low"
key enter
tick
expect DXTimer.Interval == 5
type "`"
type "tempo high"
key enter
tick
expect DXTimer.Interval == 0
# A new game clears the mode and the mark, but not the speed.
