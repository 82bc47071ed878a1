# An item reacts before it is drawn: at level 100 items 1 and 2 show, and a click where item 3
# will be opens the help screen.
tick 11
expect FadeLevel == 100
click 400 252
expect ClickItem == 3
expect NextScreen == 6
expect FadeRising == 0
# The rise turns into a fall from the level reached; the next frame is drawn at 100.
tick
expect-pixel 560 152 #5ABA31
expect-pixel 560 202 #F7B629
expect-pixel 560 252 != #39B2DE
expect FadeLevel == 90
tick 9
expect FadeLevel == 0
expect CurScreen == 6
expect FadeRising == 1
