#pragma once
// What the benchmark reads of its own process, and the statistics it prints.
#include <QList>
#include <cstddef>

// CPU time of the whole process (all threads) since it started, in milliseconds.
double ProcessCpuMs();
// Peak resident memory (VmHWM) of the process, in megabytes.
double PeakResidentMb();
// Bytes handed out by the heap and not yet freed (the C library's own count).
std::size_t HeapInUse();

double Median(QList<double> values);
// The value below which the given share of the values lies (nearest rank).
double Percentile(QList<double> values, double share);
