// A libical.so.3 that holds none of libical's functions: the iCalendar
// reader's tests without the library run where this is the one found.
extern "C" int quorvex_ical_stub() { return 0; }
