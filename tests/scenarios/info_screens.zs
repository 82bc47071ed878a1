# Menu to help, about and records and back. A fall from 250 takes 25 ticks, and the screen asked
# for becomes current in the tick that reaches 0; its picture shows from level 130 (not 120), the
# back button at every level, and the button slides only at 250.
tick 27
click 400 252
expect NextScreen == 6
tick 24
expect CurScreen == 0
expect FadeLevel == 10
tick
expect CurScreen == 6
expect FadeLevel == 0
expect FadeRising == 1
# Ticks 1 to 13 on the screen draw at levels 0 to 120: the back button alone.
tick 13
expect FadeLevel == 130
expect-pixel 300 100 != #42B2DE
expect-pixel 300 400 #EF8E29
tick
expect-pixel 300 100 #42B2DE
# Hovered below the full level the button stays where it is.
move 300 400
expect BackHover == 1
tick 11
expect FadeLevel == 250
expect BackSlide == 0
tick
expect BackSlide == 1
tick 19
expect BackSlide == 20
expect-pixel 280 400 #EF8E29
expect-pixel 425 400 != #EF8E29
# Back to the menu: the button still slides in the tick drawn at 250, then no more.
click 300 400
expect NextScreen == 0
expect MouseX == -100
tick 24
expect CurScreen == 6
tick
expect CurScreen == 0
expect FadeRising == 1
expect BackSlide == 20
# The about screen opens with the offset and the hover the help screen left.
tick 26
click 400 302
tick 26
expect CurScreen == 5
expect BackSlide == 20
expect BackHover == 1
expect-pixel 280 400 #EF8E29
# The pointer leaves the button; the button slides back only from the full level on.
move 100 100
expect BackHover == 0
tick 24
expect FadeLevel == 250
expect BackSlide == 20
tick
expect-pixel 300 100 #9C69E7
expect BackSlide == 19
tick 19
expect BackSlide == 0
expect-pixel 425 400 #EF8E29
click 300 400
tick 25
expect CurScreen == 0
# The records screen.
tick 26
click 400 202
expect NextScreen == 7
tick 25
expect CurScreen == 7
tick 14
expect-pixel 300 100 #F7BA29
click 300 400
tick 25
expect CurScreen == 0
tick 26
expect FadeLevel == 250
