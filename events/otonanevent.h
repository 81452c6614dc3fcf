#pragma once

// An otonan kept as an own event: "Otonan <name>" on a wuku, sapta wara and
// panca wara and nothing else, as "Simpan sebagai event" stores it. The
// month grid marks such a day apart from other events.

struct DayEventItem;

bool isOtonanEvent(const DayEventItem &item);
