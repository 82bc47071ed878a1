# Zumbra 3! 1.0.0 recording. Watch it: zumbra3 --replay FILE; check it headless:
# zumbra3-script --dir FOLDER-WITH-DATA FILE.
clock 15
refresh 16
pass 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16
move 400 152
press 400 152
pass 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16
move 100 100
press 100 100
pass 16 16 16 16 16 16 16
move 160 140
press 160 140 right
pass 16 16 16 16 16 16 16
move 220 180
press 220 180 middle
pass 16 16 16 16 16 16 16
move 280 220
press 280 220
pass 16 16 16 16 16 16 16
move 340 260
press 340 260 right
pass 16 16 16 16 16 16 16
move 400 300
press 400 300 middle
pass 16 16 16 16 16 16 16
move 460 340
press 460 340
pass 16 16 16 16 16 16 16
move 520 380
press 520 380 right
pass 16 16 16 16 16 16 16
move 580 420
press 580 420 middle
pass 16 16 16 16 16 16 16
move 640 460
press 640 460
pass 16 16 16 16 16 16 16
type "`"
pass 16 16 16 16 16
type "hopz"
event key-down 13 0
event key-press 13
pass 16 16 16 16 16 16 16 16 16 16
type "~"
pass 16 16 16
type "kill"
event key-down 13 0
event key-press 13
pass 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16
pass 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16
deactivate
pass 16 16 16 16 16 16 16 16 16 16
activate
pass 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16
event key-down 13 2
pass 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16
quit
