import { describe, expect, it } from 'vitest';
import { caliperDeskLimits } from './formLimits';

describe('caliperDeskLimits', () => {
  it('takes the defaults for empty and non-numeric fields; 0 is a limit', () => {
    expect(caliperDeskLimits({ nominal: '', usl: 'abc', lsl: '' })).toEqual({ nominal: 30, usl: 30.021, lsl: 29.98 });
    expect(caliperDeskLimits({ nominal: '0,01', usl: '0,02', lsl: '0' })).toEqual({ nominal: 0.01, usl: 0.02, lsl: 0 });
    expect(caliperDeskLimits({ nominal: '12.5 mm', usl: '12.6', lsl: '-0' })).toEqual({
      nominal: 12.5,
      usl: 12.6,
      lsl: -0,
    });
  });

  it('takes the default for a limit of 1e21 mm and above, which the desk would write as "1e+21"', () => {
    expect(caliperDeskLimits({ nominal: '5e24', usl: '1e25', lsl: '-1e21' })).toEqual({
      nominal: 30,
      usl: 30.021,
      lsl: 29.98,
    });
    expect(caliperDeskLimits({ nominal: '9e20', usl: '9.5e20', lsl: '0' }).usl).toBe(9.5e20);
  });
});
