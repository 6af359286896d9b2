// Compiles the test programs' precompiled header (tests/CMakeLists.txt); never run.
int main() { return 0; }
