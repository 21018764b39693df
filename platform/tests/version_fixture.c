/* Nothing but a function; the build adds the version note. */
int platform_version_fixture(void) { return 1; }
