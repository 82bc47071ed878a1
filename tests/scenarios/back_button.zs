# The back button is drawn at y 380 but reacts 10 rows lower: strictly inside x 290 to 430 and
# y 390 to 430. Its top 10 rows are dead, and 5 rows below its bottom edge still count.
tick 27
click 400 252
tick 51
expect CurScreen == 6
expect FadeLevel == 250
move 300 385
expect BackHover == 0
move 300 390
expect BackHover == 0
move 300 391
expect BackHover == 1
move 300 429
expect BackHover == 1
move 300 430
expect BackHover == 0
move 290 400
expect BackHover == 0
move 291 400
expect BackHover == 1
move 429 400
expect BackHover == 1
move 430 400
expect BackHover == 0
# Clicks on the dead rows, on the left edge and beside the button do nothing.
click 300 385
expect NextScreen == 6
expect MouseX == 300
click 290 400
click 430 400
click 100 100
expect NextScreen == 6
tick 5
expect FadeLevel == 250
expect CurScreen == 6
# Five pixels below the drawn button: back to the menu.
click 300 425
expect NextScreen == 0
expect FadeRising == 0
expect MouseX == -100
expect MouseY == -100
tick 25
expect CurScreen == 0
# On the about screen, the right button goes back like the left one.
tick 26
click 400 302
tick 51
expect CurScreen == 5
click 300 400 right
expect NextScreen == 0
tick 25
expect CurScreen == 0
