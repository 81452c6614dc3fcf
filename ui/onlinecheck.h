#pragma once

// Whether the machine can reach the internet: the system's network
// information where a backend loads, otherwise a network interface that is
// up, running and not loopback counts as online, so that a machine without
// a backend is never told it is offline by mistake.
bool isOnline();

// The fallback alone.
bool hasActiveNetworkInterface();
