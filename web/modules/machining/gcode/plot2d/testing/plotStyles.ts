// Named stand-ins for the theme colours and the tool palette, so a test reads which style a
// stroke took from its colour.
export const testColours = {
  border: 'border',
  textSecondary: 'text',
  accent: 'accent',
  accentCyan: 'cyan',
  accentYellow: 'yellow',
};

export const testPalette = ['p0', 'p1', 'p2', 'p3', 'p4', 'p5', 'p6'];
