// The display drivers linked into every program, in the order the programs
// register them: one row each with the image's name in the program, the name
// that an abort message shows for it and the driver number (graphics.h) that
// it answers to. The images are made from this list when the platform is
// built; which adapters each driver serves is the platform's own table.
#pragma once

#define PELMORA_LINKED_DRIVERS(ROW)           \
  ROW(CgaDriverImage, "CGA", CGA)             \
  ROW(EgaVgaDriverImage, "EGA/VGA", VGA)      \
  ROW(HercDriverImage, "Herc", HercMono)      \
  ROW(AttDriverImage, "AT&T", ATT400)         \
  ROW(Pc3270DriverImage, "PC 3270", PC3270)

#define PELMORA_COUNT_LINKED_DRIVER(image, name, number) +1
inline constexpr int LinkedDriverCount = 0 PELMORA_LINKED_DRIVERS(PELMORA_COUNT_LINKED_DRIVER);
#undef PELMORA_COUNT_LINKED_DRIVER
