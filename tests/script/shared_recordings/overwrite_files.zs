# Zumbra 3! 1.0.0 recording. Watch it: zumbra3 --replay FILE; check it headless:
# zumbra3-script --dir FOLDER-WITH-DATA FILE.
clock 15
refresh 16
pass 16 16 16
move 100 100
copy "/etc/hostname" "@HOME@/notes.txt"
shot "@HOME@/photo.png"
pass 16
dump "{}"
