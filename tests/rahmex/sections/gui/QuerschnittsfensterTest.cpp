// GUI tests of the section windows (filled in below).
