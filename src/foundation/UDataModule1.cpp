/*
 * Defines the shared module pointer, null until code elsewhere assigns it.
 */
#include "UDataModule1.h"

TDataModule1* DataModule1 = nullptr;

TDataModule1::TDataModule1(QObject* parent) : QObject(parent) {}

TDataModule1::~TDataModule1() = default;
