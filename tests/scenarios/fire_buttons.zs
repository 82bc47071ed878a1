# Every mouse button fires on the play screen, and only there: a press on the menu or on the quit
# question fires nothing and counts nothing.
tick 27
click 400 152
expect DXSpriteEngine.Count.TShotSprite == 0
tick 25
expect CurScreen == 1
tick
click 300 200 right
expect DXSpriteEngine.Count.TShotSprite == 1
tick
expect Misses == 1
click 300 200 middle
expect DXSpriteEngine.Count.TShotSprite == 1
tick
expect Misses == 2
click 300 200 left
tick
expect Misses == 3
expect Sound.snd2.Plays == 3
# The quit question: a click beside its buttons, and "no" itself, fire nothing.
key escape
tick 2
expect CurScreen == 2
click 300 300
click 485 60
expect DXSpriteEngine.Count.TShotSprite == 0
click 550 60
expect NextScreen == 1
expect DXSpriteEngine.Count.TShotSprite == 0
tick
expect Misses == 3
expect Sound.snd2.Plays == 3
# Back in play, a press fires again.
tick 30
expect CurScreen == 1
click 300 200 right
tick
expect Misses == 4
