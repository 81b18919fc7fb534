#pragma once
// The configuration a new league starts with.

// Gives LeagueConst and the loaded week's header values the values of a new league and writes
// "Constant.Tqk". The record starts cleared (blank texts, zero numbers, no upload password), so
// nothing of a league opened before in the same run (its field system, officers, password, ...)
// passes into the new one. False when the record could not be written (the user was told; the
// values stay set in memory).
bool InitConfigqm();
