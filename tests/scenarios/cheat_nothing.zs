# A text that matches nothing before any code changes nothing and marks nothing.
tick 30
click 400 150
tick 30
type "`"
type " hopz"
key enter
tick 2
expect CheatMode == 0
expect Cheated == 0
expect Hits == 0
