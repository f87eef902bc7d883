/* A library whose exports have known ordinals. */
int First(void) { return 1; }
int Second(void) { return 2; }
