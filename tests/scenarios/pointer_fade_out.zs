# The pointer step looks at the screen shown for the menu, the quit question, about and help, but
# at the screen asked for for the records: so on the way out of the records screen the pointer
# vanishes at once, while it fades out with the about and help screens. The pointer's yellow
# body at 6, 12 from its corner shows as it is only at the full level.
tick 27
move 100 100
tick
expect-pixel 106 112 #FFD339
# A request parks the pointer off the surface until the mouse moves.
click 400 202
tick
expect-pixel 106 112 != #FFD339
expect MouseX == -100
tick 50
expect CurScreen == 7
expect FadeLevel == 250
move 100 100
tick
expect-pixel 106 112 #FFD339
click 300 400
move 100 100
tick
expect-pixel 106 112 != #FFD339
expect-pixel 106 112 #42247B
tick 10
expect-pixel 106 112 #42247B
tick 14
expect CurScreen == 0
# Leaving the about screen: the tick drawn at 250 shows the pointer as it is, the next ones
# blend it in less and less.
tick 26
click 400 302
tick 51
expect CurScreen == 5
click 300 400
move 100 100
tick
expect-pixel 106 112 #FFD339
tick
expect FadeLevel == 230
expect-pixel 106 112 != #FFD339
expect-pixel 106 112 != #42247B
tick 22
expect CurScreen == 5
expect FadeLevel == 10
# Drawn at level 20: almost gone, but not quite.
expect-pixel 106 112 != #42247B
tick
expect CurScreen == 0
# Leaving the help screen, the same.
tick 26
click 400 252
tick 51
expect CurScreen == 6
click 300 400
move 100 100
tick
expect-pixel 106 112 #FFD339
tick
expect-pixel 106 112 != #FFD339
expect-pixel 106 112 != #42247B
