# A value that does not fit its variable is the script's error, not stored cut down: FadeLevel is
# a byte, so 300 would have been kept as 44.
# the driver exits with 2
set FadeLevel 300
expect FadeLevel == 44
