/* A library whose only use is its version note, for the version tests. */
int support_version_fixture(void) { return 0; }
