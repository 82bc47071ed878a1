# An item under the pointer slides 1 pixel a tick to 20 pixels left; an item left behind slides
# back 1 pixel a tick, several at once. Hover and slide are never reset.
tick 27
move 400 152
expect HoverItem == 1
tick
expect MenuSlide[1] == 1
tick 9
expect MenuSlide[1] == 10
tick 15
expect MenuSlide[1] == 20
# Slid out, the item's right end has left x 580.
expect-pixel 580 152 != #5ABA31
expect-pixel 580 202 #F7B629
move 400 202
expect HoverItem == 2
tick 5
expect MenuSlide[1] == 15
expect MenuSlide[2] == 5
move 400 252
tick 3
expect MenuSlide[1] == 12
expect MenuSlide[2] == 2
expect MenuSlide[3] == 3
# Off every item: all slide back.
move 100 100
expect HoverItem == 0
tick 20
expect MenuSlide[1] == 0
expect MenuSlide[3] == 0
expect-pixel 580 152 #5ABA31
# Leave for the about screen with the pointer on item 4 and come back: the item still counts as
# hovered, and slides on from where it was once it is drawn again, before the mouse moves.
move 400 302
tick 5
expect MenuSlide[4] == 5
click 400 302
# The fall draws item 4 at levels 250 down to 200: six more pixels.
tick 25
expect CurScreen == 5
expect MenuSlide[4] == 11
expect HoverItem == 4
tick 25
click 300 400
tick 25
expect CurScreen == 0
expect HoverItem == 4
# Item 4 is drawn again from level 200 on; until then its slide stays.
tick 20
expect FadeLevel == 200
expect MenuSlide[4] == 11
tick
expect MenuSlide[4] == 12
tick 10
expect MenuSlide[4] == 20
