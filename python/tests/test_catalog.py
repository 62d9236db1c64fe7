"""The effect catalog as records."""

import pytest
import zefx


def test_effects_are_the_library_codes_in_ascending_order():
    records = zefx.effects()
    codes = [e.code for e in records]
    assert len(codes) > 1000
    assert codes == sorted(set(codes))
    assert {2000, 2043, 6000, 12000, 15001, 16010} <= set(codes)


def test_each_record_is_the_one_effect_finds():
    for record in zefx.effects()[::97]:
        found = zefx.effect(record.code)
        assert found == record
        assert (found.class_name, found.family, found.routine, found.source) == \
            (record.class_name, record.family, record.routine, record.source)


def test_record_fields():
    wipe = zefx.effect(2000)
    assert wipe.code == 2000 and wipe.class_code == 2000
    assert wipe.class_name and wipe.motion and wipe.family and wipe.routine
    assert wipe.source.endswith(".cpp")
    first, last = wipe.range
    assert first <= 2000 <= last
    assert isinstance(wipe.has_edge_bar, bool)
    assert zefx.effect(15001).class_code == 15000
    assert zefx.effect(0) == zefx.effect(1000)
    digits = zefx.effect(2043).digits
    assert digits is not None and len(digits) == 4


def test_records_are_read_only_and_readable():
    record = zefx.effect(6000)
    with pytest.raises(AttributeError):
        record.code = 1
    text = repr(record)
    assert text.startswith("Effect(code=6000, class_code=6000") and record.class_name in text
    assert len({zefx.effect(6000), record, zefx.effect(2000)}) == 2
    assert record != 6000
