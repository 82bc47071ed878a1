# Escape asks the quit question in play only: on the menu and the information screens it does
# nothing (it is not a key of theirs either).
tick 27
key escape
expect NextScreen == 0
tick 3
expect CurScreen == 0
expect FadeLevel == 250
click 400 302
tick 25
expect CurScreen == 5
key escape
tick
expect NextScreen == 5
expect CurScreen == 5
set CurScreen 15
set NextScreen 15
key escape
expect NextScreen == 15
