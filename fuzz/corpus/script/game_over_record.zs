# A result that beats the tenth score is entered by name: the table moves down below its place,
# the spare values stay with their slots, the file is written and the menu follows at 640 x 480.
tick 30
click 400 150
tick 30
expect CurScreen == 1
expect DXDraw.SurfaceWidth == 800
# 40 hits and no miss: 400 points, equal to places 2 and 3, so place 4.
set Hits 40
set Misses 0
set NextScreen 15
tick
expect CurScreen == 15
tick
expect Form1.Visible == 1
expect CurScreen == 0
expect NextScreen == 0
expect Form1.Label2.Caption == "400"
expect Form1.NewPlace == 4
expect Form1.Label3.Caption == "Вы на 4 месте"
expect Form1.Edit1.Text == ""
# Frames go on behind the entry: the menu, which does not repeat the check.
tick 3
expect Form1.Visible == 1
type "Вася"
key enter
expect Form1.Visible == 0
expect DXDraw.SurfaceWidth == 640
expect RecordNames[4] == "Вася"
expect RecordScores[4] == 400
expect RecordNames[5] == "Гоша"
expect RecordScores[5] == 300
expect RecordSpareA[4] == 7
expect RecordSpareA[5] == 0
expect RecordScores[3] == 400
expect RecordNames[3] == "Вика"
tick 30
expect CurScreen == 0
expect FadeLevel == 250
# A second record at once: the name typed last time stands ready.
click 400 150
tick 30
set Hits 60
set NextScreen 15
tick 2
expect Form1.Visible == 1
expect Form1.Edit1.Text == "Вася"
expect Form1.NewPlace == 1
key enter
expect RecordNames[1] == "Вася"
expect RecordScores[1] == 600
expect RecordNames[2] == "Аня"
expect RecordNames[6] == "Гоша"
expect-file "data\zu3.zu3" exists
