# The items' hit rectangles: strict bounds around the rest position (x 290 to 590, item n from
# y 50 * n + 80, 44 rows high), whatever the slide.
tick 27
move 290 150
expect HoverItem == 0
move 291 150
expect HoverItem == 1
move 589 150
expect HoverItem == 1
move 590 150
expect HoverItem == 0
move 400 130
expect HoverItem == 0
move 400 131
expect HoverItem == 1
move 400 173
expect HoverItem == 1
move 400 174
expect HoverItem == 0
move 400 180
expect HoverItem == 0
move 400 181
expect HoverItem == 2
move 400 373
expect HoverItem == 5
move 400 374
expect HoverItem == 0
# Fully slid out, item 1 is drawn from x 270 (its red target at x 280); 10 pixels left of its rest
# position is still nothing.
move 400 150
tick 20
expect MenuSlide[1] == 20
expect-pixel 280 152 #EF3439
move 280 150
expect HoverItem == 0
# Clicks on the edge lines hit nothing: no request, ClickItem stays 100.
click 290 150
expect ClickItem == 100
expect NextScreen == 0
expect MouseX == 290
click 400 130
expect ClickItem == 100
click 400 174
expect ClickItem == 100
click 280 150
expect ClickItem == 100
expect NextScreen == 0
tick 5
expect FadeLevel == 250
expect CurScreen == 0
# The right and the middle button act like the left one.
click 400 200 right
expect ClickItem == 2
expect NextScreen == 7
expect MouseX == -100
click 400 250 middle
expect ClickItem == 3
expect NextScreen == 6
tick 25
expect CurScreen == 6
# A press elsewhere than on the menu sets ClickItem to 100 as well, and does nothing else.
set ClickItem 3
click 100 100
expect ClickItem == 100
expect NextScreen == 6
