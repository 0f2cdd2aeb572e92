#pragma once

#include "sdk/cloud/records/zentor_buffer_reader.h"
#include "sdk/cloud/records/zentor_buffer_writer.h"

/// Lists a record's fields in wire order, in its class; writing and reading both follow from the list.
#define OBEL_RECORD(...)                                                                                 \
  void WriteTo(::Nimbex::ZentorBufferWriter& writer) const override { writer.WriteFields(__VA_ARGS__); } \
  void ReadFrom(::Nimbex::ZentorBufferReader& reader) override { reader.ReadFields(__VA_ARGS__); }       \
  static_assert(true)

/// The same for the fields that follow those of the record `Base`.
#define OBEL_RECORD_AFTER(Base, ...)                                  \
  void WriteTo(::Nimbex::ZentorBufferWriter& writer) const override { \
    Base::WriteTo(writer);                                            \
    writer.WriteFields(__VA_ARGS__);                                  \
  }                                                                   \
  void ReadFrom(::Nimbex::ZentorBufferReader& reader) override {      \
    Base::ReadFrom(reader);                                           \
    reader.ReadFields(__VA_ARGS__);                                   \
  }                                                                   \
  static_assert(true)

/// The same for the fields that every record derived from this class starts with.
#define OBEL_RECORD_HEADER(...)                                                                               \
  void BeforeEncode(::Nimbex::ZentorBufferWriter& writer) const override { writer.WriteFields(__VA_ARGS__); } \
  void BeforeDecode(::Nimbex::ZentorBufferReader& reader) override { reader.ReadFields(__VA_ARGS__); }        \
  static_assert(true)
