# A second game for the lock between processes is this test program again, started by
# CreateProcess (own_child.cpp).
target_sources(records_test PRIVATE windows/own_child.cpp)
zumbra_gtest(records_test records.)
