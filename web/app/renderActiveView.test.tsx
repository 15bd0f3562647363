import { describe, expect, it } from 'vitest';
import { renderActiveView } from './renderActiveView';

describe('renderActiveView', () => {
  // Object members such as "constructor" must not be taken for views.
  it.each(['NOT_A_MODULE', '', 'home', 'constructor', '__proto__', 'toString', 'hasOwnProperty'])(
    'shows the home view for the tab %j',
    (tab) => {
      expect(renderActiveView(tab)).toEqual(renderActiveView('HOME'));
    },
  );

  it('gives each module key a view of its own', () => {
    const keys = [
      'HOME',
      'SPC',
      'LIMITS',
      'SURFACE',
      'MACHINING',
      'GCODE',
      'THREAD',
      'COST',
      'REPORTS',
      'ARCHIVE',
      'FEEDBACK',
    ];
    const views = keys.map((key) => renderActiveView(key));
    for (let i = 1; i < views.length; i += 1) expect(views[i], keys[i]).not.toEqual(views[0]);
  });
});
